#pragma once
// The message box: its panel grows in and shrinks out, and the player goes on with a pulsing
// arrow button.
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "helper/ui/dialogue/DialogueBase.h"

namespace Vesk::Helper::UI::Dialogue {

class DialogueRaw : public DialogueBase {
public:
    static void Describe(Engine::FieldTable& fields);

    // Ends when the panel has grown back to its scale before the show.
    Engine::Routine Show() override;
    Engine::Routine Hide() override;
    // Bound to the arrow button's click.
    void OnArrowClick() { SetInteracted(); }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::RectTransform> dialoguePanel_;
    Engine::Ref<Engine::Button> arrowButton_;
};

}  // namespace Vesk::Helper::UI::Dialogue
