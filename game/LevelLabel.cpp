/*
 * Rewrites the caption when the level counter changes, not every frame; counter 0 shows as "LEVEL
 * 1", and a missing label is tolerated.
 */
#include "game/LevelLabel.h"

#include <string>

#include "helper/HCLevelManager.h"

void LevelLabel::Describe(Engine::FieldTable& fields) { fields.Add("_label", &LevelLabel::_label); }

void LevelLabel::LateUpdate() {
    if (!_label) {
        return;
    }
    const int counter = Vesk::Helper::HCLevelManager::Instance().GetGlobalLevelIndex();
    if (counter != shown_) {
        shown_ = counter;
        _label->SetText("LEVEL " + std::to_string(counter + 1));
    }
}
