/*
 * Caches the main camera's transform in Start, then rewrites pitch and yaw from it in each Update;
 * without a camera the object keeps its rotation.
 */
#include "helper/world/LookAtEuler.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace Vesk::Helper::World {

void LookAtEuler::Describe(Engine::FieldTable& fields) { fields.Add("_target", &LookAtEuler::target_); }

void LookAtEuler::Start() {
    Engine::Camera* camera = Engine::Camera::Main();
    target_ = camera != nullptr ? Engine::Ref<Engine::Transform>(camera->Transform()) : nullptr;
}

void LookAtEuler::Update() {
    if (!target_) {
        return;
    }
    // Own position minus target: an object at z = 5 with the camera at z = 0 faces +z.
    const Engine::Vector3 away = Transform().Position() - target_->Position();
    const Engine::Vector3 look = Engine::Quaternion::LookRotation(away).EulerAngles();
    Transform().SetEulerAngles({look.x, look.y, Transform().EulerAngles().z});
}

}  // namespace Vesk::Helper::World
