#pragma once
// Bobs the object's local height between its start and 2.24, endlessly (in-sine, back and forth).
// The tween is started on the first frame and does not depend on the object staying active.
#include "engine/core/Component.h"

namespace Vesk::Helper::World {

class BounceAnimation : public Engine::Component {
public:
    static constexpr float Height = 2.24f;
    static constexpr float HalfPeriod = 0.5f;

protected:
    void Start() override;
};

}  // namespace Vesk::Helper::World
