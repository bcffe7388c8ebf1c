#pragma once
// Calls one lifecycle moment of a component; an exception escaping it is logged with the
// component's type and object name and goes no further.
#include <exception>
#include <string_view>

#include "engine/core/Component.h"

namespace Engine {

class LifecycleCall {
public:
    LifecycleCall() = delete;

    template <class Call>
    static void Run(Component& component, std::string_view moment, Call&& call) {
        try {
            call();
        } catch (const std::exception& exception) {
            LogFailure(component, moment, &exception);
        } catch (...) {
            LogFailure(component, moment, nullptr);
        }
    }

private:
    static void LogFailure(const Component& component, std::string_view moment, const std::exception* exception);
};

}  // namespace Engine
