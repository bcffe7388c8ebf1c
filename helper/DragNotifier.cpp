/*
 * Turns a pointer press, movement and release into drag events carrying the world-space movement
 * of a frame. A second press while holding, or a release without a press, is ignored.
 */
#include "helper/DragNotifier.h"

#include "helper/GameUtility.h"

using Vesk::Helper::GameUtility;

void DragNotifier::Describe(Engine::FieldTable& fields) {
    fields.Add("_thresholdMagnitude", &DragNotifier::_thresholdMagnitude);
}

void DragNotifier::OnPointerDown() {
    if (_holding) {
        return;
    }
    _holding = true;
    _lastPosition = GameUtility::MouseWorldPosition(0.0f);
    OnDragStarted.Invoke();
}

void DragNotifier::OnPointerUp() {
    if (!_holding) {
        return;
    }
    _holding = false;
    OnDragFinished.Invoke();
}

void DragNotifier::Update() {
    if (!_holding) {
        return;
    }
    const Engine::Vector3 position = GameUtility::MouseWorldPosition(0.0f);
    const Engine::Vector3 delta = position - _lastPosition;
    // Updated even below the threshold, which therefore applies to one frame's movement, not to a
    // sum.
    _lastPosition = position;
    if (delta.Magnitude() >= _thresholdMagnitude) {
        OnDrag.Invoke(delta);
    }
}
