#pragma once
// The HUD's level caption, "LEVEL n", n counting the player's levels from 1 (the level counter
// plus one, so it keeps growing past the last level template). The counter is read when the
// director has initialised the level manager, so the caption follows it from the first frame.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class LevelLabel : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Text> _label;
    // The counter shown; -1 before the first caption.
    int shown_ = -1;
};
