/*
 * Splits blinking into a timed routine that picks a target weight and a per-frame update that
 * moves the eyelids toward it. Start takes the current weight from the mesh and launches the
 * routine; from then on the two meet in the target weight. All named shapes share one weight.
 */
#include "helper/world/BlinkEyeAnimationBlendShape.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "helper/GameUtility.h"

namespace Vesk::Helper::World {

void BlinkEyeAnimationBlendShape::Describe(Engine::FieldTable& fields) {
    fields.Add("_skinnedMeshRenderer", &BlinkEyeAnimationBlendShape::_skinnedMeshRenderer)
        .Add("_eyeBSNames", &BlinkEyeAnimationBlendShape::_eyeBSNames)
        .Add("_closeEyeWeight", &BlinkEyeAnimationBlendShape::_closeEyeWeight)
        .Add("_openEyeWeight", &BlinkEyeAnimationBlendShape::_openEyeWeight)
        .Add("_blinkSpeed", &BlinkEyeAnimationBlendShape::_blinkSpeed)
        .Add("_currentWeight", &BlinkEyeAnimationBlendShape::_currentWeight)
        .Add("_targetWeight", &BlinkEyeAnimationBlendShape::_targetWeight)
        .Add("_opened", &BlinkEyeAnimationBlendShape::_opened);
}

void BlinkEyeAnimationBlendShape::Start() {
    const Engine::SkinnedMeshRenderer& face = *_skinnedMeshRenderer;
    const int first = _eyeBSNames.empty() ? -1 : GameUtility::GetBSIndexByName(face, _eyeBSNames.front());
    _currentWeight = face.GetBlendShapeWeight(first);
    // Target equals current, so the eyes hold still until the first blink.
    _targetWeight = _currentWeight;
    StartRoutine(BlinkLoopProcess());
}

void BlinkEyeAnimationBlendShape::Update() {
    // At speed 5 and 0.02 s per frame the step is 0.1 of the remaining distance: 0, 10, 19 on the
    // way to 100, and about 79 after 0.3 s. The cap at 1 keeps a long frame from overshooting: 0.5
    // s would give 2.5.
    _currentWeight =
        Engine::Mathf::Lerp(_currentWeight, _targetWeight, std::min(1.0f, _blinkSpeed * Engine::Time::DeltaTime()));
    Engine::SkinnedMeshRenderer& face = *_skinnedMeshRenderer;
    for (const std::string& name : _eyeBSNames) {
        face.SetBlendShapeWeight(GameUtility::GetBSIndexByName(face, name), _currentWeight);
    }
}

Engine::Routine BlinkEyeAnimationBlendShape::BlinkLoopProcess() {
    while (true) {
        // A fresh wait is drawn each round, so closings come 1.3 to 3.3 s apart, plus frame
        // rounding.
        co_await Engine::Seconds(Engine::Random::Range(MinBlinkWait, MaxBlinkWait));
        CloseEyes();
        co_await Engine::Seconds(ClosedTime);
        OpenEyes();
    }
}

void BlinkEyeAnimationBlendShape::CloseEyes() {
    // The target changes only with the state. If the field starts as false, the first closing is
    // skipped and the following OpenEyes sets the open weight.
    if (_opened) {
        _opened = false;
        _targetWeight = _closeEyeWeight;
    }
}

void BlinkEyeAnimationBlendShape::OpenEyes() {
    if (!_opened) {
        _opened = true;
        _targetWeight = _openEyeWeight;
    }
}

}  // namespace Vesk::Helper::World
