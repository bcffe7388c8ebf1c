#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Component.h"

namespace Engine {
namespace {

// The C++ name without its namespaces (those inside template arguments stay).
std::string UnqualifiedName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') {
            start = i + 2;
        }
    }
    return name.substr(start);
}

}  // namespace

ComponentType::ComponentType(const std::type_info& id, Factory factory, Describer describe)
    : id_(id), name_(UnqualifiedName(id)), factory_(factory) {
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
