#pragma once
// A tween accessor over a getter/setter member-function pair of an engine object, animating the
// whole value or one of its components (a single axis of a vector, the alpha of a colour).
#include <type_traits>

#include "engine/tween/TweenValue.h"
#include "engine/tween/TweenValueTraits.h"

namespace Engine {

template <auto Getter, class Owner>
using MemberValue = std::remove_cvref_t<decltype((std::declval<Owner&>().*Getter)())>;

template <auto Getter, auto Setter, class Owner>
class MemberAccessor {
public:
    using Value = MemberValue<Getter, Owner>;
    static constexpr int kWhole = -1;

    // component: kWhole, or the index of the one component to animate.
    explicit MemberAccessor(Owner& owner, int component = kWhole) : owner_(&owner), component_(component) {}

    void Read(TweenValue& out) const {
        const TweenValue whole = Current();
        out = component_ == kWhole ? whole : TweenValue{{whole[Index()]}};
    }

    void Write(const TweenValue& value) const {
        if (component_ == kWhole) {
            (owner_->*Setter)(TweenValueTraits<Value>::FromValue(value));
            return;
        }
        TweenValue whole = Current();
        whole[Index()] = value[0];
        (owner_->*Setter)(TweenValueTraits<Value>::FromValue(whole));
    }

private:
    TweenValue Current() const { return TweenValueTraits<Value>::ToValue((owner_->*Getter)()); }
    std::size_t Index() const { return static_cast<std::size_t>(component_); }

    Owner* owner_;
    int component_;
};

}  // namespace Engine
