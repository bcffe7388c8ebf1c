#include "DemoScene.h"

#include "DemoDirector.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace DemoScene {
namespace {

Engine::Prefab& MissileTemplate() {
    static Engine::Prefab missile = [] {
        Engine::Prefab made("Missile");
        made.Root().SetActive(false);
        made.CreateChild(made.Root(), "Exhaust").Transform().SetLocalPosition({0.0f, 0.0f, -0.5f});
        return made;
    }();
    return missile;
}

void Build() {
    Engine::GameObject& mover = Engine::GameObject::Create("Cube");
    Engine::GameObject& spinner = Engine::GameObject::Create("Spinner");
    spinner.Transform().SetPosition({3.0f, 0.0f, 0.0f});
    Engine::GameObject& doomed = Engine::GameObject::Create("Doomed");
    Engine::Object::Destroy(doomed, 1.0f);

    auto& director = Engine::GameObject::Create("Director").AddComponent<DemoDirector>();
    director.mover = mover;
    director.spinner = spinner;
    director.missileTemplate = MissileTemplate().Root();
}

}  // namespace

void Register() { Engine::SceneManager::AddScene({"Demo", Build}); }

}  // namespace DemoScene
