#pragma once
// An image that rides up and down with the fill of another image: its anchored Y is
// _maxHeight × the target's fill + _offsetY.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Vesk::Helper::UI {

class RatioPlacerUI : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Alpha 1 when active, 0 when not.
    void SetImageActive(bool active);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Image> targetImage_;
    float offsetY_ = 0.0f;
    float maxHeight_ = 0.0f;
    Engine::Ref<Engine::Image> image_;
};

}  // namespace Vesk::Helper::UI
