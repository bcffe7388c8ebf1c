#pragma once
// A UI number that counts smoothly to a new value (over a duration, or at a speed in points per
// second), written in the short readable form (1.00K, 12.3K, ...).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Vesk::Helper::UI {

class SmoothNumberText : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Counts from the value shown now to points.
    void SetPoints(int points);
    void SetPointsInstantly(int points);
    void UpdateText();

    int Points() const { return points_; }
    int TargetPoints() const { return targetPoints_; }

protected:
    void Awake() override;

private:
    bool isSpeedBased_ = false;
    float speed_ = 1.0f;
    int targetPoints_ = 0;
    int points_ = 0;
    Engine::Tween smoothTween_;
    Engine::Ref<Engine::Text> textComponent_;
};

}  // namespace Vesk::Helper::UI
