#pragma once
// One row of a leaderboard: icon, name, points, and a highlight colour for the points.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vesk::Helper::UI {

class LeaderboardInstanceUI : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetPoints(int points);
    void SetNameText(std::string name);
    void SetSiblingIndex(int index);
    // Points in the highlight colour, or white.
    void SetUnique(bool unique);

private:
    Engine::Ref<Engine::Image> image_;
    Engine::Ref<Engine::Text> nameText_;
    Engine::Ref<Engine::Text> pointText_;
    Engine::Color uniqueTextColor_ = Engine::Color::White();
};

}  // namespace Vesk::Helper::UI
