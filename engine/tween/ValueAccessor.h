#pragma once
// A tween accessor over a getter and a setter of a plain value.
#include <utility>

#include "engine/tween/TweenValue.h"
#include "engine/tween/TweenValueTraits.h"

namespace Engine {

template <Tweenable T, class Getter, class Setter>
class ValueAccessor {
public:
    ValueAccessor(Getter getter, Setter setter) : getter_(std::move(getter)), setter_(std::move(setter)) {}

    void Read(TweenValue& out) const { out = TweenValueTraits<T>::ToValue(getter_()); }
    void Write(const TweenValue& value) const { setter_(TweenValueTraits<T>::FromValue(value)); }

private:
    Getter getter_;
    Setter setter_;
};

}  // namespace Engine
