#pragma once
// What the one-per-run and one-per-scene singleton components share: the registered instance,
// found or created on demand. Subclasses decide in Awake which instance registers.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeNames.h"

namespace Vesk::Helper {

template <class T>
class SingletonComponent : public Engine::Component {
public:
    // The registered instance; else the first active one in the loaded scenes; else a new
    // object named after T carrying a new T.
    static T& Instance() {
        if (!instance) {
            instance = Engine::Ref<T>(FindObjectOfType<T>());
        }
        if (!instance) {
            Engine::GameObject& object = Engine::GameObject::Create(std::string(Engine::TypeName<T>()));
            instance = Engine::Ref<T>(&object.AddComponent<T>());
        }
        return *instance;
    }
    // The registered instance, or null; never searches or creates.
    static T* Registered() { return instance.Get(); }

protected:
    inline static Engine::Ref<T> instance;
};

}  // namespace Vesk::Helper
