#pragma once
// Base of the components that exist once for the whole run: the first instance to wake is
// registered and survives scene loads; any later one destroys its object. Instance() finds or
// creates the instance.
#include "helper/SingletonComponent.h"

namespace Vesk::Helper {

template <class T>
class GenericSingleton : public SingletonComponent<T> {
protected:
    using SingletonComponent<T>::instance;

    // Subclasses that extend this run it first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance.Get() != self) {
            this->Destroy(this->GameObject());
            return;
        }
        instance = Engine::Ref<T>(self);
        this->DontDestroyOnLoad(this->GameObject());
    }
};

}  // namespace Vesk::Helper
