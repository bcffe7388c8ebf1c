#pragma once
// A small ranking list: _instanceCount rows copied from a row template as its children, in
// index order, each set through the row operations by its index.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "helper/ui/LeaderboardInstanceUI.h"

namespace Vesk::Helper::UI {

class LeaderboardUI : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Row indices run from 0 to GetInstanceCount() - 1.
    void SetIcon(int index, std::shared_ptr<Engine::Sprite> sprite);
    void SetPoints(int index, int points);
    void SetUnique(int index, bool unique);
    void SetNameText(int index, std::string name);
    // Moves row `index` to that same place among its siblings.
    void SetSiblingIndex(int index);
    int GetInstanceCount() const { return instanceCount_; }
    LeaderboardInstanceUI& Row(int index) const { return *instances_.at(static_cast<std::size_t>(index)); }

protected:
    void Awake() override;

private:
    int instanceCount_ = 3;
    Engine::Ref<LeaderboardInstanceUI> instancePrefab_;
    std::vector<Engine::Ref<LeaderboardInstanceUI>> instances_;
};

}  // namespace Vesk::Helper::UI
