/*
 * Passes one row's data straight to its image and texts, which must be assigned first because the
 * setters do not check them.
 */
#include "helper/ui/LeaderboardInstanceUI.h"

#include "engine/core/Transform.h"

namespace Vesk::Helper::UI {

void LeaderboardInstanceUI::Describe(Engine::FieldTable& fields) {
    fields.Add("_image", &LeaderboardInstanceUI::image_)
        .Add("_nameText", &LeaderboardInstanceUI::nameText_)
        .Add("_pointText", &LeaderboardInstanceUI::pointText_)
        .Add("_uniqueTextColor", &LeaderboardInstanceUI::uniqueTextColor_);
}

void LeaderboardInstanceUI::SetIcon(std::shared_ptr<Engine::Sprite> sprite) { image_->SetSprite(std::move(sprite)); }

// Plain digits without grouping, so 12500 is shown as "12500".
void LeaderboardInstanceUI::SetPoints(int points) { pointText_->SetText(std::to_string(points)); }

void LeaderboardInstanceUI::SetNameText(std::string name) { nameText_->SetText(std::move(name)); }

void LeaderboardInstanceUI::SetSiblingIndex(int index) { Transform().SetSiblingIndex(index); }

// The highlight colour defaults to white, so both cases look the same until another colour is
// configured.
void LeaderboardInstanceUI::SetUnique(bool unique) {
    pointText_->SetColor(unique ? uniqueTextColor_ : Engine::Color::White());
}

}  // namespace Vesk::Helper::UI
