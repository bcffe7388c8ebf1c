#pragma once
// A character that game code steers by velocity and asks for named animation states.
#include <string_view>

#include "engine/math/Vector3.h"

namespace Vesk::Helper::TPS {

class IWorldCharacter {
public:
    virtual void ProcessVelocity(Engine::Vector3 velocity) = 0;
    virtual void PlayAnimationState(std::string_view state) = 0;

protected:
    IWorldCharacter() = default;
    IWorldCharacter(const IWorldCharacter&) = default;
    IWorldCharacter& operator=(const IWorldCharacter&) = default;
    virtual ~IWorldCharacter() = default;
};

}  // namespace Vesk::Helper::TPS
