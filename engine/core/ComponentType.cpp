/*
 * Builds the run-time record of one component type. The constructor derives a readable name,
 * stores the factory and lets the describer fill the field table. Defaults() runs that same
 * factory on its first call and keeps the result.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/UnqualifiedName.h"

namespace Engine {
namespace {

// The C++ name without its namespaces (those inside template arguments stay).
std::string ReadableName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so its buffer is freed here, after name has copied it;
    // free accepts the null of a failed call.
    std::free(demangled);
    return std::string(UnqualifiedName(name));
}

}  // namespace

ComponentType::ComponentType(const std::type_info& id, Factory factory, Describer describe)
    : id_(id), name_(ReadableName(id)), factory_(factory) {
    describe(fields_);
}

ComponentType::~ComponentType() = default;

std::unique_ptr<Component> ComponentType::Create() const { return factory_(); }

const Component& ComponentType::Defaults() const {
    if (!defaults_) {
        defaults_ = factory_();
    }
    return *defaults_;
}

}  // namespace Engine
