#pragma once
// A filled image with a percentage text ("%" then the whole percent, truncated).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vesk::Helper::UI {

class RatioBarVertical : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Takes the image on its own object.
    void Init();
    void SetRatio(float ratio);
    void SetColor(Engine::Color color);

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Text> percentText_;
    Engine::Ref<Engine::Image> image_;
};

}  // namespace Vesk::Helper::UI
