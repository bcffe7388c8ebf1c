/*
 * Runs a routine that grows and shrinks the object's scale by turns, each half a tween of
 * duration_ seconds. Enabling starts it and keeps its handle in animationCo_; disabling and
 * destroying both go through StopAnimation, which clears the handle so that a second stop skips
 * StopRoutine. Start records the scale to put back.
 */
#include "helper/world/ScaleAnimationLoop.h"

#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vesk::Helper::World {

void ScaleAnimationLoop::Describe(Engine::FieldTable& fields) {
    fields.Add("_startDelay", &ScaleAnimationLoop::startDelay_, Engine::FieldLimit::Between(0, 3600))
        .Add("_preDelay", &ScaleAnimationLoop::preDelay_, Engine::FieldLimit::Between(0, 3600))
        .Add("_scaleMultiplier", &ScaleAnimationLoop::scaleMultiplier_, Engine::FieldLimit::Above(0, 1000))
        .Add("_duration", &ScaleAnimationLoop::duration_, Engine::FieldLimit::Between(0, 3600));
}

void ScaleAnimationLoop::OnEnable() { StartAnimation(); }

void ScaleAnimationLoop::Start() {
    firstScale_ = Transform().LocalScale();
    firstScaleRecorded_ = true;
}

void ScaleAnimationLoop::OnDisable() { StopAnimation(); }

void ScaleAnimationLoop::OnDestroy() { StopAnimation(); }

void ScaleAnimationLoop::StartAnimation() { animationCo_ = StartRoutine(AnimationProcess()); }

void ScaleAnimationLoop::StopAnimation() {
    if (animationCo_) {
        StopRoutine(animationCo_);
    }
    animationCo_ = {};
    Engine::Tweens::Kill(Transform(), true);
    // An object disabled before Start has no recorded scale; writing the default of one would
    // overwrite its own.
    if (firstScaleRecorded_) {
        Transform().SetLocalScale(firstScale_);
    }
}

Engine::Routine ScaleAnimationLoop::AnimationProcess() {
    co_await Engine::Seconds(startDelay_);
    for (;;) {
        co_await Engine::Seconds(preDelay_);
        Engine::Transform& transform = Transform();
        co_await Engine::Tweens::Scale(transform, transform.LocalScale() * scaleMultiplier_, duration_);
        // Divides the scale just reached, which undoes the first tween: with a multiplier of 1.1,
        // 2 grows to 2.2 and returns to about 2.
        co_await Engine::Tweens::Scale(transform, transform.LocalScale() / scaleMultiplier_, duration_);
    }
}

}  // namespace Vesk::Helper::World
