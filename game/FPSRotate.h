#pragma once
// Touch aiming of the dogfight: a finger's drag turns the view in pitch and yaw inside fixed
// arcs, easing towards the goal. The first drag also ends the director's hand prompt. The
// director switches it off when the radar phase begins.
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/input/GestureFinger.h"
#include "helper/LocalSingleton.h"

class FPSRotate : public Vesk::Helper::LocalSingleton<FPSRotate> {
public:
    static void Describe(Engine::FieldTable& fields);

    // One touching finger's report of this frame.
    void AimWithFinger(const Engine::GestureFinger& finger);
    void SetActivated(bool value) { _activated = value; }
    bool IsActivated() const { return _activated; }

protected:
    // Subscribes to the gesture service; the subscription ends with this component.
    void Start() override;

private:
    // Degrees of turn per unit of scaled finger movement.
    float _rotateSpeed = 0.1f;
    // The view that is turned.
    Engine::Ref<Engine::Transform> _target;
    // Arcs in degrees allowed for the pitch (Euler X) and the yaw (Euler Y).
    float _minRotateX = 0.0f;
    float _maxRotateX = 0.0f;
    float _minRotateY = 0.0f;
    float _maxRotateY = 0.0f;
    // Fraction of the remaining turn applied per second.
    float _rotationLerpSpeed = 0.0f;
    bool _activated = true;
};
