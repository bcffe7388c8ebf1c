/*
 * Register only hands the scene manager a name and a build function. When the scene is built,
 * Build loads the scene file's objects, creates a director beside them and connects its fields to
 * the objects by name.
 */
#include "DemoScene.h"

#include <string_view>
#include <vector>

#include "DemoDirector.h"
#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"

namespace DemoScene {
namespace {

// The first object wins when names repeat. A missing name throws, so renaming an object in the
// scene file stops the build here instead of leaving the director with an empty field.
Engine::GameObject& Named(const std::vector<Engine::GameObject*>& objects, std::string_view name) {
    for (Engine::GameObject* object : objects) {
        if (object->Name() == name) return *object;
    }
    throw Base::ArgumentException("scenes/Demo has no object named " + std::string(name), "name");
}

void Build() {
    const auto objects =
        Engine::SceneFileLoader::LoadScene(Engine::SceneFile::Load("scenes/Demo", Engine::SceneFile::Kind::Scene));

    auto& director = Engine::GameObject::Create("Director").AddComponent<DemoDirector>();
    // These fields must be filled before the director's Start runs, which reads the jet and starts
    // the routines.
    director.jet = Named(objects, "Enemy Jet");
    director.missile = Named(objects, "Missile");
    director.explosion = Named(objects, "Explosion");
    director.reticle = Named(objects, "Reticle");
    director.lockRing = Named(objects, "Lock Ring").GetComponent<Engine::Image>();
    director.lockedLabel = Named(objects, "Locked Label");
    director.launchSound = Named(objects, "Launch Sound").GetComponent<Engine::AudioSource>();
    director.explosionSound = Named(objects, "Explosion Sound").GetComponent<Engine::AudioSource>();
}

}  // namespace

void Register() { Engine::SceneManager::AddScene({"Demo", Build}); }

}  // namespace DemoScene
