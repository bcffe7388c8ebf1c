/*
 * Reports an exception caught by Run with a context such as Door.Awake on "Gate"; a null exception
 * means the thrown value was not a std::exception, so it has no message to log.
 */
#include "engine/core/LifecycleCall.h"

#include <fmt/format.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Debug.h"

namespace Engine {

void LifecycleCall::LogFailure(const Component& component, std::string_view moment, const std::exception* exception) {
    const std::string context = fmt::format("{}.{} on \"{}\"", component.Type().Name(), moment, component.Name());
    if (exception != nullptr) {
        Debug::LogException(*exception, context);
    } else {
        Debug::LogError(context + ": unknown exception");
    }
}

}  // namespace Engine
