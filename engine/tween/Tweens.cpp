/*
 * Builds the engine's ready-made tweens by handing a getter and setter pair to one of the
 * templates in Tweens. Property animates a whole value, PropertyAxis and Alpha one component,
 * Angles a rotation in degrees, and Punch a swing about the starting value. Each of these adds a
 * tween to the shared TweenRunner, tags it with the animated object and returns the handle. The
 * member pointers need complete types, so the component headers are included here, while Tweens.h
 * gets by with forward declarations.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Slots of x, y and z in a TweenValue, as the Vector3 traits lay them out.
constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

}  // namespace

Tween Tweens::Move(Transform& transform, Vector3 end, float duration) {
    return Property<&Transform::Position, &Transform::SetPosition>(transform, end, duration);
}

Tween Tweens::MoveX(Transform& transform, float end, float duration) {
    return PropertyAxis<&Transform::Position, &Transform::SetPosition>(transform, kX, end, duration);
}

// The end is stored in slot 0 of the tween's end value although it drives component 1; the
// accessor carries the axis.
Tween Tweens::MoveY(Transform& transform, float end, float duration) {
    return PropertyAxis<&Transform::Position, &Transform::SetPosition>(transform, kY, end, duration);
}

Tween Tweens::MoveZ(Transform& transform, float end, float duration) {
    return PropertyAxis<&Transform::Position, &Transform::SetPosition>(transform, kZ, end, duration);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
    return Property<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, end, duration);
}

Tween Tweens::LocalMoveX(Transform& transform, float end, float duration) {
    return PropertyAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, kX, end, duration);
}

Tween Tweens::LocalMoveY(Transform& transform, float end, float duration) {
    return PropertyAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, kY, end, duration);
}

Tween Tweens::LocalMoveZ(Transform& transform, float end, float duration) {
    return PropertyAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, kZ, end, duration);
}

// The mode is reduced to one flag for AddAngles, true only for RotateMode::Shortest.
Tween Tweens::Rotate(Transform& transform, Vector3 endEulerDegrees, float duration, RotateMode mode) {
    return Angles<&Transform::EulerAngles, &Transform::SetEulerAngles>(transform, endEulerDegrees, duration, mode);
}

Tween Tweens::LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration, RotateMode mode) {
    return Angles<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, endEulerDegrees, duration,
                                                                                 mode);
}

Tween Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    return Property<&Transform::LocalScale, &Transform::SetLocalScale>(transform, end, duration);
}

// The strength is an offset, not a scale to reach: from a scale of 1, a strength of 0.2 swings
// between 0.8 and 1.2 at the widest.
Tween Tweens::PunchScale(Transform& transform, Vector3 strength, float duration, int vibrato, float elasticity) {
    return Punch<&Transform::LocalScale, &Transform::SetLocalScale>(transform, strength, duration, vibrato, elasticity);
}

Tween Tweens::PunchPosition(Transform& transform, Vector3 strength, float duration, int vibrato, float elasticity) {
    return Punch<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, strength, duration, vibrato,
                                                                          elasticity);
}

Tween Tweens::FieldOfView(Camera& camera, float endDegrees, float duration) {
    return Property<&Camera::FieldOfView, &Camera::SetFieldOfView>(camera, endDegrees, duration);
}

Tween Tweens::Intensity(Light& light, float end, float duration) {
    return Property<&Light::Intensity, &Light::SetIntensity>(light, end, duration);
}

// Inside Tweens the name Color finds these functions first, so the colour type has to be written
// Engine::Color.
Tween Tweens::Color(SpriteRenderer& sprite, Engine::Color end, float duration) {
    return Property<&SpriteRenderer::Color, &SpriteRenderer::SetColor>(sprite, end, duration);
}

// A Color tween writes all four components, so running one beside a Fade on the same sprite makes
// both write the alpha.
Tween Tweens::Fade(SpriteRenderer& sprite, float endAlpha, float duration) {
    return Alpha<&SpriteRenderer::Color, &SpriteRenderer::SetColor>(sprite, endAlpha, duration);
}

Tween Tweens::Color(Graphic& graphic, Engine::Color end, float duration) {
    return Property<&Graphic::GetColor, &Graphic::SetColor>(graphic, end, duration);
}

Tween Tweens::Fade(Graphic& graphic, float endAlpha, float duration) {
    return Alpha<&Graphic::GetColor, &Graphic::SetColor>(graphic, endAlpha, duration);
}

Tween Tweens::FillAmount(Image& image, float end, float duration) {
    return Property<&Image::FillAmount, &Image::SetFillAmount>(image, end, duration);
}

Tween Tweens::AnchoredPosition(RectTransform& rect, Vector2 end, float duration) {
    return Property<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(rect, end, duration);
}

Tween Tweens::AnchoredPositionX(RectTransform& rect, float end, float duration) {
    return PropertyAxis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(rect, 0, end, duration);
}

Tween Tweens::AnchoredPositionY(RectTransform& rect, float end, float duration) {
    return PropertyAxis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(rect, 1, end, duration);
}

Tween Tweens::BlendShapeWeight(SkinnedMeshRenderer& renderer, int index, float end, float duration) {
    // The getter and setter take an index, which the member-pointer templates have no place for,
    // so this goes through To. The lambdas outlive the call: the index is copied, but the renderer
    // is held by reference. To leaves the tween untagged, so SetTarget is needed to stop it once
    // the renderer is destroyed; otherwise it would go on calling through a dangling reference.
    return To([&renderer, index] { return renderer.GetBlendShapeWeight(index); },
              [&renderer, index](float weight) { renderer.SetBlendShapeWeight(index, weight); }, end, duration)
        .SetTarget(renderer);
}

}  // namespace Engine
