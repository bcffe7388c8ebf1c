/*
 * Reads the position each frame, clamps it per axis and writes it back in the same space. It does
 * nothing until activated, since active_ starts false.
 */
#include "helper/world/PositionClamper.h"

#include "engine/core/Transform.h"

namespace Vesk::Helper::World {
namespace {

// Below the minimum gives the minimum; otherwise above the maximum gives the maximum.
float ClampAxis(float value, float min, float max) {
    // The minimum is tested first, which matters when the limits are swapped: with min 5 and max
    // 3, a value of 4 gives 5 and 6 gives 3.
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

}  // namespace

void PositionClamper::Describe(Engine::FieldTable& fields) {
    fields.Add("_active", &PositionClamper::active_)
        .Add("_isLocal", &PositionClamper::isLocal_)
        .Add("_minPosition", &PositionClamper::minPosition_)
        .Add("_maxPosition", &PositionClamper::maxPosition_);
}

void PositionClamper::Update() {
    if (!active_) {
        return;
    }
    const Engine::Vector3 p = isLocal_ ? Transform().LocalPosition() : Transform().Position();
    const Engine::Vector3 clamped{ClampAxis(p.x, minPosition_.x, maxPosition_.x),
                                  ClampAxis(p.y, minPosition_.y, maxPosition_.y),
                                  ClampAxis(p.z, minPosition_.z, maxPosition_.z)};
    // Must match the space read above, or a parent's offset would be mixed into the position.
    if (isLocal_) {
        Transform().SetLocalPosition(clamped);
    } else {
        Transform().SetPosition(clamped);
    }
}

}  // namespace Vesk::Helper::World
