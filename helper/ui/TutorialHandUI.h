#pragma once
// The framework's animated pointing hand for tutorials: one UI image on a canvas that loops one
// of five gesture demonstrations (swipe, drag and drop, horizontal scrub, wavy stroke, tap) until
// another one starts or the tutorial stops. One per scene.
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "helper/LocalSingleton.h"

namespace Vesk::Helper::UI {

class TutorialHandUI : public LocalSingleton<TutorialHandUI> {
public:
    static void Describe(Engine::FieldTable& fields);

    // Shrink, slide by deltaAnchorPos from startAnchorPos (canvas units) at speed, grow back.
    void ShowSwipe(Engine::Vector2 startAnchorPos, Engine::Vector2 deltaAnchorPos, float speed);
    // Shrink, move from the canvas point of worldStart to that of worldEnd at speed, grow back.
    void ShowDragDrop(Engine::Vector3 worldStart, Engine::Vector3 worldEnd, float speed);
    // Left by 100, then three times right by 200 and left by 200, at speed.
    void ShowHorizontalSwipe(Engine::Vector3 worldPos, float speed);
    // Two 120-unit steps right while rising and falling by 150.
    void ShowSineDraw(Engine::Vector3 worldPos, float speed);
    // Shrink and grow back, at speed in scale units per second.
    void ShowClick(Engine::Vector3 worldPos, float speed);
    void StopTutorial();
    // Stops the running demonstration, its tweens where they are, hides the hand at its
    // first-frame scale.
    void KillHandCoroutine();

    bool IsDemonstrating() const { return handCo_.IsRunning(); }

protected:
    void Start() override;

private:
    Engine::Routine ShowSwipeProcess(Engine::Vector2 startAnchorPos, Engine::Vector2 deltaAnchorPos, float speed);
    Engine::Routine ShowDragDropProcess(Engine::Vector3 worldStart, Engine::Vector3 worldEnd, float speed);
    Engine::Routine ShowHorizontalSwipeProcess(Engine::Vector3 worldPos, float speed);
    Engine::Routine ShowSineDrawProcess(Engine::Vector3 worldPos, float speed);
    Engine::Routine ShowClickProcess(Engine::Vector3 worldPos, float speed);

    Engine::Vector2 CanvasPoint(Engine::Vector3 worldPos) const;
    Engine::RectTransform& HandRect() const;
    // Puts the hand at its start and shows it.
    void Present(Engine::Vector2 anchorPos) const;
    void SetHandVisible(bool visible) const;

    Engine::Ref<Engine::RectTransform> canvasRect_;
    Engine::Ref<Engine::Image> image_;
    Engine::RoutineHandle handCo_;
    Engine::Vector3 firstScale_ = Engine::Vector3::One();
};

}  // namespace Vesk::Helper::UI
