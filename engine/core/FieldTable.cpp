/*
 * Raises the duplicate-name error for AddField, so the table template itself needs no exception
 * header.
 */
#include "engine/core/FieldTable.h"

#include "base/Exceptions.h"

namespace Engine::FieldTableDetail {

void ThrowRegisteredTwice(std::string_view name) {
    throw Base::ArgumentException("The field \"" + std::string(name) + "\" is registered twice.", "name");
}

}  // namespace Engine::FieldTableDetail
