/*
 * Turns finger drags into a limited rotation of _target. Start subscribes AimWithFinger to the
 * gesture service; each update then needs the pointer held and _activated set, works out a clamped
 * goal from the current angles and moves the view part of the way there. No goal is kept between
 * calls, so the view stops turning when the updates stop.
 */
#include "game/FPSRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureService.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/AirCombatManager.h"
#include "helper/GameUtility.h"

using Vesk::Helper::GameUtility;

void FPSRotate::Describe(Engine::FieldTable& fields) {
    fields.Add("_rotateSpeed", &FPSRotate::_rotateSpeed)
        .Add("_target", &FPSRotate::_target)
        .Add("_minRotateX", &FPSRotate::_minRotateX)
        .Add("_maxRotateX", &FPSRotate::_maxRotateX)
        .Add("_minRotateY", &FPSRotate::_minRotateY)
        .Add("_maxRotateY", &FPSRotate::_maxRotateY)
        .Add("_rotationLerpSpeed", &FPSRotate::_rotationLerpSpeed)
        .Add("_activated", &FPSRotate::_activated);
}

void FPSRotate::Start() {
    Engine::GestureService::OnFingerUpdate(*this,
                                           [this](const Engine::GestureFinger& finger) { AimWithFinger(finger); });
}

void FPSRotate::AimWithFinger(const Engine::GestureFinger& finger) {
    if (!Engine::Input::GetMouseButton(0) || !_activated) {
        return;
    }
    AirCombatManager::Instance().StopFirstHandTutorial();
    Engine::Transform& view = *_target;
    const Engine::Vector3 angles = view.EulerAngles();
    // A positive y delta lowers the pitch: at speed 0.1, a delta of 20 turns 10 degrees into 8
    // before clamping.
    const float pitch =
        GameUtility::ClampAngle(angles.x - finger.scaledDelta.y * _rotateSpeed, _minRotateX, _maxRotateX);
    const float yaw = GameUtility::ClampAngle(angles.y + finger.scaledDelta.x * _rotateSpeed, _minRotateY, _maxRotateY);
    const Engine::Quaternion goal = Engine::Quaternion::Euler(pitch, yaw, angles.z);
    // At a lerp speed of 6 and 1/60 s per frame the view covers a tenth of the way; the clamp
    // keeps a long frame from passing the goal.
    view.SetRotation(Engine::Quaternion::Lerp(view.Rotation(), goal,
                                              Engine::Mathf::Clamp01(_rotationLerpSpeed * Engine::Time::DeltaTime())));
}
