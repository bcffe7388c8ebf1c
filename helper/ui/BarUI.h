#pragma once
// A filled bar whose colour follows a gradient of its fill, changed at once or animated at a
// speed; optionally transparent (with its background, the image on its own object) while empty,
// and optionally following a world object.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Gradient.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Vesk::Helper::UI {

class BarUI : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Animates the fill to ratio at speed fill units per second.
    void SetRatio(float ratio, float speed);
    void SetRatio(float ratio);
    float GetRatio() const;
    void SetTarget(Engine::Transform* target) { target_ = target; }
    void SetPosition(Engine::Vector3 position);

    Engine::Tween barTween;

protected:
    void Awake() override;
    void Update() override;

private:
    // Paints the bar in the gradient's colour of its fill, then, when hiding while empty, makes
    // bar and background transparent exactly while the fill is empty.
    void RefreshLook();
    void CheckForEmpty();

    Engine::Ref<Engine::Image> barImage_;
    Engine::Gradient gradient_;
    bool hideWhileEmpty_ = false;
    Engine::Ref<Engine::Transform> target_;
};

}  // namespace Vesk::Helper::UI
