/*
 * Swings the limbs and bobs the body on a sine of the time spent in the animator's current state.
 * Start records the rest pose, and Update rebuilds each pose from it every frame, so no error
 * builds up over time.
 */
#include "helper/tps/CharacterLimbAnimator.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Vesk::Helper::TPS {

void CharacterLimbAnimator::Describe(Engine::FieldTable& fields) {
    fields.Add("_animator", &CharacterLimbAnimator::_animator)
        .Add("_limbs", &CharacterLimbAnimator::_limbs)
        .Add("_limbSigns", &CharacterLimbAnimator::_limbSigns)
        .Add("_body", &CharacterLimbAnimator::_body)
        .Add("_runState", &CharacterLimbAnimator::_runState)
        .Add("_runSwing", &CharacterLimbAnimator::_runSwing)
        .Add("_runCycles", &CharacterLimbAnimator::_runCycles)
        .Add("_runBob", &CharacterLimbAnimator::_runBob)
        .Add("_idleSwing", &CharacterLimbAnimator::_idleSwing)
        .Add("_idleCycles", &CharacterLimbAnimator::_idleCycles);
}

void CharacterLimbAnimator::Start() {
    restRotations_.clear();
    for (const Engine::Ref<Engine::Transform>& limb : _limbs) {
        // An empty limb still takes a place, so that restRotations_ and _limbs share their
        // indices.
        restRotations_.push_back(limb ? limb->LocalRotation() : Engine::Quaternion::Identity());
    }
    if (_body) {
        bodyRest_ = _body->LocalPosition();
    }
}

void CharacterLimbAnimator::Update() {
    const bool running = _animator->IsInState(_runState);
    const float swing = running ? _runSwing : _idleSwing;
    const float cycles = running ? _runCycles : _idleCycles;
    // With 1.6 cycles and a state time of 0.15625 the phase is a quarter turn, so the wave is 1
    // and the limbs reach their full 50 degrees.
    const float phase = 2.0f * Engine::Mathf::PI * cycles * _animator->StateTime();
    const float wave = std::sin(phase);
    for (std::size_t i = 0; i < _limbs.size(); ++i) {
        if (!_limbs[i]) {
            continue;
        }
        const float sign = i < _limbSigns.size() ? _limbSigns[i] : 1.0f;
        _limbs[i]->SetLocalRotation(restRotations_[i] * Engine::Quaternion::Euler(sign * swing * wave, 0.0f, 0.0f));
    }
    if (_body) {
        // The absolute cosine lifts the body twice per swing, highest as the limbs pass their rest
        // pose.
        const float bob = running ? _runBob * std::fabs(std::cos(phase)) : 0.0f;
        _body->SetLocalPosition(bodyRest_ + Engine::Vector3{0.0f, bob, 0.0f});
    }
}

}  // namespace Vesk::Helper::TPS
