#pragma once
// Making and stopping tweens: the engine's tween shortcuts and the generic forms they are built on.
//
// Every shortcut tags its tween with the object whose property it animates, so that
// Tweens::Kill(object) reaches it and the tween stops silently once the object is destroyed.
// A property of any engine object is one line over Property / PropertyAxis:
//     Tweens::Property<&Light::Intensity, &Light::SetIntensity>(light, 3.0f, 0.5f);
//     Tweens::Alpha<&Image::Color, &Image::SetColor>(image, 0.0f, 0.25f);
#include <concepts>
#include <utility>

#include "base/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/MemberAccessor.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenValueTraits.h"
#include "engine/tween/ValueAccessor.h"

namespace Engine {

class Camera;
class Graphic;
class Image;
class Light;
class RectTransform;
class SkinnedMeshRenderer;
class SpriteRenderer;
class Transform;

class Tweens {
public:
    Tweens() = delete;

    // A plain value through a getter and a setter, untagged (see Tween::SetTarget).
    template <Tweenable T, class Getter, class Setter>
    requires std::invocable<Setter&, T>
    static Tween To(Getter getter, Setter setter, T end, float duration) {
        ValueAccessor<T, Getter, Setter> accessor(std::move(getter), std::move(setter));
        return TweenRunner::Instance().Add(TweenProperty(std::move(accessor)), TweenValueTraits<T>::ToValue(end),
                                           duration);
    }

    // A getter/setter property of an engine object, tagged with the object.
    template <auto Getter, auto Setter, std::derived_from<Object> Owner>
    static Tween Property(Owner& owner, MemberValue<Getter, Owner> end, float duration) {
        using Value = MemberValue<Getter, Owner>;
        return TweenRunner::Instance()
            .Add(TweenProperty(MemberAccessor<Getter, Setter, Owner>(owner)), TweenValueTraits<Value>::ToValue(end),
                 duration)
            .SetTarget(owner);
    }

    // One component (axis index, or 3 for a colour's alpha) of such a property; the others are
    // left as they are at each update, so tweens of different components combine.
    template <auto Getter, auto Setter, std::derived_from<Object> Owner>
    static Tween PropertyAxis(Owner& owner, int component, float end, float duration) {
        using Value = MemberValue<Getter, Owner>;
        if (component < 0 || component >= TweenValueTraits<Value>::kComponents) {
            throw Base::ArgumentOutOfRangeException("No such component in the property.", "component");
        }
        return TweenRunner::Instance()
            .Add(TweenProperty(MemberAccessor<Getter, Setter, Owner>(owner, component)), TweenValue{{end}}, duration)
            .SetTarget(owner);
    }

    // The alpha of a colour property.
    template <auto Getter, auto Setter, std::derived_from<Object> Owner>
    static Tween Alpha(Owner& owner, float end, float duration) {
        constexpr int kAlpha = 3;
        return PropertyAxis<Getter, Setter>(owner, kAlpha, end, duration);
    }

    // Euler angles in degrees through such a property (see TweenRunner::AddAngles).
    template <auto Getter, auto Setter, std::derived_from<Object> Owner>
    static Tween Angles(Owner& owner, Vector3 endDegrees, float duration, RotateMode mode) {
        return TweenRunner::Instance()
            .AddAngles(TweenProperty(MemberAccessor<Getter, Setter, Owner>(owner)),
                       TweenValueTraits<Vector3>::ToValue(endDegrees), duration, mode == RotateMode::Shortest)
            .SetTarget(owner);
    }

    // A punch of such a property (see TweenRunner::AddPunch).
    template <auto Getter, auto Setter, std::derived_from<Object> Owner>
    static Tween Punch(Owner& owner, MemberValue<Getter, Owner> strength, float duration, int vibrato,
                       float elasticity) {
        using Value = MemberValue<Getter, Owner>;
        return TweenRunner::Instance()
            .AddPunch(TweenProperty(MemberAccessor<Getter, Setter, Owner>(owner)),
                      TweenValueTraits<Value>::ToValue(strength), duration, vibrato, elasticity)
            .SetTarget(owner);
    }

    // Transforms. Moves and rotations act on the world (Move, Rotate) or local (LocalMove,
    // LocalRotate) values; Scale is the local scale.
    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween MoveZ(Transform& transform, float end, float duration);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    static Tween LocalMoveZ(Transform& transform, float end, float duration);
    static Tween Rotate(Transform& transform, Vector3 endEulerDegrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    // Punches of the local scale and local position about their values at the start.
    static Tween PunchScale(Transform& transform, Vector3 strength, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchPosition(Transform& transform, Vector3 strength, float duration, int vibrato = 10,
                               float elasticity = 1.0f);

    // The vertical field of view, in degrees.
    static Tween FieldOfView(Camera& camera, float endDegrees, float duration);
    static Tween Intensity(Light& light, float end, float duration);
    // The colour of a sprite, or its alpha alone.
    static Tween Color(SpriteRenderer& sprite, Engine::Color end, float duration);
    static Tween Fade(SpriteRenderer& sprite, float endAlpha, float duration);
    // The colour or alpha of any UI graphic (images, raw images, texts).
    static Tween Color(Graphic& graphic, Engine::Color end, float duration);
    static Tween Fade(Graphic& graphic, float endAlpha, float duration);
    static Tween FillAmount(Image& image, float end, float duration);
    // The anchored position of a rectangle transform, whole or one axis (0 = x, 1 = y).
    static Tween AnchoredPosition(RectTransform& rect, Vector2 end, float duration);
    static Tween AnchoredPositionX(RectTransform& rect, float end, float duration);
    static Tween AnchoredPositionY(RectTransform& rect, float end, float duration);
    // The weight of one blend shape, by index.
    static Tween BlendShapeWeight(SkinnedMeshRenderer& renderer, int index, float end, float duration);

    // Kills (complete = false, leaving each property where it is) or completes every tween
    // tagged with `target`; returns how many were reached.
    static int Kill(const Object& target, bool complete = false) {
        return TweenRunner::Instance().Kill(target, complete);
    }
};

}  // namespace Engine
