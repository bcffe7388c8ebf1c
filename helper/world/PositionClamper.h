#pragma once
// While active, keeps the object's position (local or world) inside a box, axis by axis.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"

namespace Vesk::Helper::World {

class PositionClamper : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }

protected:
    void Update() override;

private:
    bool active_ = false;
    bool isLocal_ = false;
    Engine::Vector3 minPosition_;
    Engine::Vector3 maxPosition_;
};

}  // namespace Vesk::Helper::World
