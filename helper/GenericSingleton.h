#pragma once
// Base of the components that exist once for the whole run: the first instance to wake is
// registered and survives scene loads; any later one destroys its object. Instance() finds or
// creates the instance.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeNames.h"

namespace Vesk::Helper {

template <class T>
class GenericSingleton : public Engine::Component {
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
    // Subclasses that extend this run it first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance.Get() != self) {
            Destroy(GameObject());
            return;
        }
        instance = Engine::Ref<T>(self);
        DontDestroyOnLoad(GameObject());
    }

    inline static Engine::Ref<T> instance;
};

}  // namespace Vesk::Helper
