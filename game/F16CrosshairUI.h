#pragma once
// The crosshair in the centre of the HUD. It shows the lock state the player jet computes: bars
// that spin, fill and change colour while a lock fills, a bounce when a lock starts, and a 1.8 s
// lock sequence in which it follows the locked enemy on screen and blinks its bars three times,
// then returns to the centre and raises OnLockCompleted.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "helper/LocalSingleton.h"

class F16CrosshairUI : public Vesk::Helper::LocalSingleton<F16CrosshairUI> {
public:
    static void Describe(Engine::FieldTable& fields);

    // Fill and gradient colour of every bar, which it also shows; ignored during the lock sequence.
    void SetBarImages(float ratio);
    // Punches the crosshair's scale, finishing a running punch first.
    void Bounce();
    // A lock fills (its sound plays) or stops filling.
    void SetLocking(bool value);
    // What the crosshair follows during the lock sequence.
    void SetTarget(Engine::Ref<Engine::Transform> target);
    // Starts the lock sequence unless it runs already.
    void LockSuccess();
    Engine::Routine LockProcess();
    // The lock sequence runs.
    bool IsLocked() const { return _locked; }
    bool IsLocking() const { return _locking; }
    void SetBarsActive(bool value);
    void UpdateLockedTarget();
    void UpdateRotateSpeed();

    // Raised at the end of every lock sequence.
    Engine::Event<> OnLockCompleted;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::AudioSource> _lockingAudio;
    Engine::Ref<Engine::AudioSource> _lockingAudio2;
    // Each carries a Rotator that spins it.
    std::vector<Engine::Ref<Engine::Image>> _barImages;
    // Bar colour by fill value.
    Engine::Gradient _barGradient;
    // Degrees per second.
    float _idleRotateSpeed = -30.0f;
    float _lockedRotateSpeed = -100.0f;
    bool _locked = false;
    bool _locking = false;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Transform> _currentTarget;
};
