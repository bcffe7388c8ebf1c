#pragma once
// A marker that slides along a bar to the place of a ratio: _min at 0, _max at 1 and beyond the
// ends outside 0..1, along the anchored X (horizontal) or Y.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Vesk::Helper::UI {

class BarCursorUI : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Slides at speed canvas units per second.
    void SetRatio(float newRatio, float speed);
    void SetRatio(float newRatio);
    float GetRatio() const { return ratio_; }

protected:
    void Awake() override;

private:
    // Stores the ratio, stops a running slide and gives the coordinate of the ratio.
    float Retarget(float newRatio);

    bool horizontal_ = true;
    float min_ = 0.0f;
    float max_ = 0.0f;
    Engine::Ref<Engine::RectTransform> rectTransform_;
    Engine::Tween moveTween_;
    float ratio_ = 0.0f;
};

}  // namespace Vesk::Helper::UI
