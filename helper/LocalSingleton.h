#pragma once
// Base of the components that exist once per loaded scene: the first instance to wake is
// registered; later ones live on unregistered. The registration empties itself when its
// object's scene is unloaded. Instance() finds or creates the instance.
#include "helper/SingletonComponent.h"

namespace Vesk::Helper {

template <class T>
class LocalSingleton : public SingletonComponent<T> {
protected:
    using SingletonComponent<T>::instance;

    // Subclasses that extend this run it first.
    void Awake() override {
        if (!instance) {
            instance = Engine::Ref<T>(static_cast<T*>(this));
        }
    }
};

}  // namespace Vesk::Helper
