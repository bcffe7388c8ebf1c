#pragma once
// What a world character asks of its animation: play a named state.
#include <string_view>

namespace Vesk::Helper::TPS {

class IWorldCharacterAnimator {
public:
    virtual void PlayAnimationState(std::string_view state) = 0;

protected:
    IWorldCharacterAnimator() = default;
    IWorldCharacterAnimator(const IWorldCharacterAnimator&) = default;
    IWorldCharacterAnimator& operator=(const IWorldCharacterAnimator&) = default;
    virtual ~IWorldCharacterAnimator() = default;
};

}  // namespace Vesk::Helper::TPS
