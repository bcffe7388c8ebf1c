#pragma once
// A camera rig, one per scene, that follows a target at a fixed offset on the chosen world axes
// (the others stay where the rig is), at once or by an exponential approach. The offset is taken
// from the rig's and the target's places on the first frame.
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "helper/LocalSingleton.h"

namespace Vesk::Helper::TPS {

class TPSCamera : public LocalSingleton<TPSCamera> {
public:
    static void Describe(Engine::FieldTable& fields);

    void SetTarget(Engine::Transform* target) { _target = target; }
    Engine::Transform* GetTarget() const { return _target.Get(); }
    void SetOffset(Engine::Vector3 offset) { _offset = offset; }
    void SetActive(bool active) { _active = active; }

protected:
    void Start() override;
    void Update() override;

private:
    bool _smooth = false;
    float _smoothSpeed = 0.0f;
    bool _followX = false;
    bool _followY = false;
    bool _followZ = false;
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector3 _offset;
    bool _active = true;
};

}  // namespace Vesk::Helper::TPS
