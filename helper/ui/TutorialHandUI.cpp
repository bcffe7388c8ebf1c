/*
 * Plays looping gesture demonstrations with one hand image. A Show call first clears the previous
 * demonstration through KillHandCoroutine, then starts a coroutine that repeats present, move,
 * hide and pause until it is stopped. The coroutines share the hand's position, scale and
 * visibility, so just one may run at a time, and handCo_ tracks it. World positions are turned
 * into canvas points before the loop starts.
 */
#include "helper/ui/TutorialHandUI.h"

#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "helper/GameUtility.h"

namespace Vesk::Helper::UI {

using Engine::Tweens;
using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr float kShrink = 0.8f;
constexpr float kScaleDuration = 0.3f;
constexpr float kSwipePause = 0.2f;
constexpr float kStrokePause = 0.1f;
constexpr float kHiddenPause = 1.0f;
// Half a stroke to the left, so the strokes that follow swing evenly about the starting point.
constexpr float kScrubStart = -100.0f;
constexpr float kScrubStroke = 200.0f;
constexpr int kScrubStrokes = 3;
constexpr float kWaveStep = 120.0f;
constexpr float kWaveHeight = 150.0f;
}  // namespace

void TutorialHandUI::Describe(Engine::FieldTable& fields) {
    fields.Add("_canvasRect", &TutorialHandUI::canvasRect_).Add("_image", &TutorialHandUI::image_);
}

void TutorialHandUI::Start() {
    SetHandVisible(false);
    // Demonstrations must begin after this line. An earlier KillHandCoroutine would set the scale
    // to the default of one, and that would be recorded here in place of the scene's scale.
    firstScale_ = image_->Transform().LocalScale();
}

void TutorialHandUI::ShowSwipe(Vector2 startAnchorPos, Vector2 deltaAnchorPos, float speed) {
    KillHandCoroutine();
    handCo_ = StartRoutine(ShowSwipeProcess(startAnchorPos, deltaAnchorPos, speed));
}

void TutorialHandUI::ShowDragDrop(Vector3 worldStart, Vector3 worldEnd, float speed) {
    KillHandCoroutine();
    handCo_ = StartRoutine(ShowDragDropProcess(worldStart, worldEnd, speed));
}

void TutorialHandUI::ShowHorizontalSwipe(Vector3 worldPos, float speed) {
    KillHandCoroutine();
    handCo_ = StartRoutine(ShowHorizontalSwipeProcess(worldPos, speed));
}

void TutorialHandUI::ShowSineDraw(Vector3 worldPos, float speed) {
    KillHandCoroutine();
    handCo_ = StartRoutine(ShowSineDrawProcess(worldPos, speed));
}

void TutorialHandUI::ShowClick(Vector3 worldPos, float speed) {
    KillHandCoroutine();
    handCo_ = StartRoutine(ShowClickProcess(worldPos, speed));
}

void TutorialHandUI::StopTutorial() { KillHandCoroutine(); }

void TutorialHandUI::KillHandCoroutine() {
    if (handCo_.IsRunning()) {
        StopRoutine(handCo_);
    }
    // Dropped before the image check, so IsDemonstrating turns false even when there is no image.
    handCo_ = {};
    if (!image_) {
        return;
    }
    // Position tweens run on the rect and scale tweens on the transform, so both need their own
    // kill. The vertical tweens of ShowSineDrawProcess are not awaited, so stopping the routine is
    // not enough to end them.
    Tweens::Kill(HandRect());
    Tweens::Kill(image_->Transform());
    Tweens::Kill(*image_);
    SetHandVisible(false);
    // A gesture cut off while shrunk would otherwise leave the hand at 0.8 of its scale, and the
    // next one would shrink it to 0.64.
    image_->Transform().SetLocalScale(firstScale_);
}

Vector2 TutorialHandUI::CanvasPoint(Vector3 worldPos) const {
    return GameUtility::GetCanvasPositionFromWorldPosition(worldPos, *canvasRect_);
}

Engine::RectTransform& TutorialHandUI::HandRect() const { return *image_->GetComponent<Engine::RectTransform>(); }

void TutorialHandUI::Present(Vector2 anchorPos) const {
    // Moved before it is shown, so the hand does not appear for a moment where the last round
    // ended.
    HandRect().SetAnchoredPosition(anchorPos);
    SetHandVisible(true);
}

void TutorialHandUI::SetHandVisible(bool visible) const {
    if (image_) {
        image_->SetEnabled(visible);
    }
}

Engine::Routine TutorialHandUI::ShowSwipeProcess(Vector2 startAnchorPos, Vector2 deltaAnchorPos, float speed) {
    while (true) {
        Present(startAnchorPos);
        co_await Engine::Seconds(kSwipePause);
        Engine::Transform& hand = image_->Transform();
        // Later divided by the same factor, so each round ends at the scale it began with: 1 to
        // 0.8 and back to 1.
        co_await Tweens::Scale(hand, hand.LocalScale() * kShrink, kScaleDuration);
        // The delta is added to the current position, and speed is a rate instead of a duration:
        // 500 units at 600 per second take about 0.83 seconds. Present resets the start each
        // round, so the deltas do not add up.
        co_await Tweens::AnchoredPosition(HandRect(), deltaAnchorPos, speed).SetRelative().SetSpeedBased();
        co_await Tweens::Scale(image_->Transform(), image_->Transform().LocalScale() / kShrink, kScaleDuration);
        SetHandVisible(false);
        co_await Engine::Seconds(kHiddenPause);
    }
}

Engine::Routine TutorialHandUI::ShowDragDropProcess(Vector3 worldStart, Vector3 worldEnd, float speed) {
    // Both points are worked out once, so a camera that moves later does not shift a running
    // demonstration.
    const Vector2 start = CanvasPoint(worldStart);
    const Vector2 end = CanvasPoint(worldEnd);
    while (true) {
        Present(start);
        co_await Engine::Seconds(kSwipePause);
        Engine::Transform& hand = image_->Transform();
        co_await Tweens::Scale(hand, hand.LocalScale() * kShrink, kScaleDuration);
        // Not relative, unlike the swipe: end is itself a canvas position.
        co_await Tweens::AnchoredPosition(HandRect(), end, speed).SetSpeedBased();
        co_await Tweens::Scale(image_->Transform(), image_->Transform().LocalScale() / kShrink, kScaleDuration);
        SetHandVisible(false);
        co_await Engine::Seconds(kHiddenPause);
    }
}

Engine::Routine TutorialHandUI::ShowHorizontalSwipeProcess(Vector3 worldPos, float speed) {
    const Vector2 start = CanvasPoint(worldPos);
    while (true) {
        Present(start);
        co_await Engine::Seconds(kSwipePause);
        // Offsets from the start run 0, -100, then 100 and -100 three times. The hand finishes at
        // -100, and Present brings it back for the next round.
        co_await Tweens::AnchoredPositionX(HandRect(), kScrubStart, speed).SetRelative().SetSpeedBased();
        for (int stroke = 0; stroke < kScrubStrokes; ++stroke) {
            co_await Tweens::AnchoredPositionX(HandRect(), kScrubStroke, speed).SetRelative().SetSpeedBased();
            co_await Tweens::AnchoredPositionX(HandRect(), -kScrubStroke, speed).SetRelative().SetSpeedBased();
        }
        co_await Engine::Seconds(kSwipePause);
        SetHandVisible(false);
        co_await Engine::Seconds(kHiddenPause);
    }
}

Engine::Routine TutorialHandUI::ShowSineDrawProcess(Vector3 worldPos, float speed) {
    const Vector2 start = CanvasPoint(worldPos);
    while (true) {
        Present(start);
        co_await Engine::Seconds(kStrokePause);
        // Not awaited, so the rise plays together with the horizontal step below, and the two axes
        // combine into a curve. The ease slows the hand toward the crest; the in-sine ease of the
        // fall starts slowly from there.
        Tweens::AnchoredPositionY(HandRect(), kWaveHeight, speed)
            .SetRelative()
            .SetSpeedBased()
            .SetEase(Engine::Ease::OutSine);
        co_await Tweens::AnchoredPositionX(HandRect(), kWaveStep, speed).SetRelative().SetSpeedBased();
        Tweens::AnchoredPositionY(HandRect(), -kWaveHeight, speed)
            .SetRelative()
            .SetSpeedBased()
            .SetEase(Engine::Ease::InSine);
        co_await Tweens::AnchoredPositionX(HandRect(), kWaveStep, speed).SetRelative().SetSpeedBased();
        co_await Engine::Seconds(kStrokePause);
        SetHandVisible(false);
        co_await Engine::Seconds(kHiddenPause);
    }
}

Engine::Routine TutorialHandUI::ShowClickProcess(Vector3 worldPos, float speed) {
    const Vector2 start = CanvasPoint(worldPos);
    while (true) {
        Present(start);
        co_await Engine::Seconds(kStrokePause);
        Engine::Transform& hand = image_->Transform();
        co_await Tweens::Scale(hand, hand.LocalScale() * kShrink, speed).SetSpeedBased();
        co_await Tweens::Scale(image_->Transform(), image_->Transform().LocalScale() / kShrink, speed).SetSpeedBased();
        SetHandVisible(false);
        co_await Engine::Seconds(kHiddenPause);
    }
}

}  // namespace Vesk::Helper::UI
