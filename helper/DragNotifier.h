#pragma once
// Reports drags that start on the object's own collider: a start, the pointer's world-space
// movement every frame of the drag (when at least the threshold; the movement is not
// accumulated), and the end when the pointer is released wherever it is.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"

class DragNotifier : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    void SetThresholdMagnitude(float threshold) { _thresholdMagnitude = threshold; }

    Engine::Event<> OnDragStarted;
    Engine::Event<> OnDragFinished;
    // The pointer's movement since the previous frame (z = 0).
    Engine::Event<Engine::Vector3> OnDrag;

    void OnPointerDown() override;
    void OnPointerUp() override;

protected:
    void Update() override;

private:
    float _thresholdMagnitude = 0.0f;
    bool _holding = false;
    Engine::Vector3 _lastPosition;
};
