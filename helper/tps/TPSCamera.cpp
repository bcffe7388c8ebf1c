/*
 * Moves the rig toward the target's position plus _offset, working out each axis separately. Start
 * measures the offset and Update applies it while the rig is active and has a target.
 */
#include "helper/tps/TPSCamera.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Vesk::Helper::TPS {

void TPSCamera::Describe(Engine::FieldTable& fields) {
    fields.Add("_smooth", &TPSCamera::_smooth)
        .Add("_smoothSpeed", &TPSCamera::_smoothSpeed)
        .Add("_followX", &TPSCamera::_followX)
        .Add("_followY", &TPSCamera::_followY)
        .Add("_followZ", &TPSCamera::_followZ)
        .Add("_target", &TPSCamera::_target)
        .Add("_offset", &TPSCamera::_offset)
        .Add("_active", &TPSCamera::_active);
}

void TPSCamera::Start() {
    if (_target) {
        // This replaces an offset set before Start; with no target yet, that offset stays.
        _offset = Transform().Position() - _target->Position();
    }
}

void TPSCamera::Update() {
    if (!_active || !_target) {
        return;
    }
    const Engine::Vector3 current = Transform().Position();
    const Engine::Vector3 follow = _target->Position() + _offset;
    const Engine::Vector3 desired{_followX ? follow.x : current.x, _followY ? follow.y : current.y,
                                  _followZ ? follow.z : current.z};
    if (!_smooth) {
        Transform().SetPosition(desired);
        return;
    }
    // Speed 5 and a frame of 0.02 s give 0.1, a tenth of the remaining gap. The clamp keeps a long
    // frame from overshooting.
    const float t = Engine::Mathf::Clamp01(_smoothSpeed * Engine::Time::DeltaTime());
    Transform().SetPosition(current + (desired - current) * t);
}

}  // namespace Vesk::Helper::TPS
