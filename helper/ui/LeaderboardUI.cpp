/*
 * Creates the rows in Awake and forwards each setter to the row at the given index. The lookup in
 * Row is bounds-checked and throws for an index without a row, so the setters work only once Awake
 * has filled the list.
 */
#include "helper/ui/LeaderboardUI.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Vesk::Helper::UI {

void LeaderboardUI::Describe(Engine::FieldTable& fields) {
    fields.Add("_instanceCount", &LeaderboardUI::instanceCount_)
        .Add("_instancePrefab", &LeaderboardUI::instancePrefab_);
}

void LeaderboardUI::Awake() {
    instances_.clear();
    // Without a template the list stays empty.
    if (!instancePrefab_) {
        return;
    }
    // A negative count is raised to 0 first, since casting -1 to an unsigned size would ask for a
    // huge reservation.
    instances_.reserve(static_cast<std::size_t>(std::max(instanceCount_, 0)));
    for (int i = 0; i < instanceCount_; ++i) {
        instances_.emplace_back(&Instantiate(*instancePrefab_, Transform()));
    }
}

void LeaderboardUI::SetIcon(int index, std::shared_ptr<Engine::Sprite> sprite) {
    Row(index).SetIcon(std::move(sprite));
}

void LeaderboardUI::SetPoints(int index, int points) { Row(index).SetPoints(points); }

void LeaderboardUI::SetUnique(int index, bool unique) { Row(index).SetUnique(unique); }

void LeaderboardUI::SetNameText(int index, std::string name) { Row(index).SetNameText(std::move(name)); }

void LeaderboardUI::SetSiblingIndex(int index) { Row(index).SetSiblingIndex(index); }

}  // namespace Vesk::Helper::UI
