#pragma once
// The one way a game sequence puts a dialogue on the screen: show a message or a question, wait
// for the player, hide it. Every operation that takes time is a routine the caller waits on; at
// most one of the two views is current. One per scene.
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "helper/LocalSingleton.h"
#include "helper/ui/dialogue/DialogueBase.h"
#include "helper/ui/dialogue/DialogueQuestion.h"
#include "helper/ui/dialogue/DialogueRaw.h"

namespace Vesk::Helper::UI::Dialogue {

class DialogueManager : public LocalSingleton<DialogueManager> {
public:
    static void Describe(Engine::FieldTable& fields);

    // Ends when the message view has grown in.
    Engine::Routine ShowRaw(std::string content);
    // Ends when the question view has grown in (its choices still growing).
    Engine::Routine ShowQuestion(std::string question, int correctChoiceIndex, std::vector<std::string> choices);
    // Ends one frame after the player answered the current view; at once before any show.
    Engine::Routine WaitForInteract();
    // Hides and resets the current view, then deactivates both; at once before any show.
    Engine::Routine HideCurrentDialogue();
    // Of the current view's body text; nothing before any show.
    void SetContentFontSize(int fontSize);
    bool IsQuestionAnswerCorrect() const;
    int GetChoiceIndex() const;

    DialogueBase* CurrentDialogue() const { return currentDialogue_.Get(); }

private:
    void DisableAllPanels();

    Engine::Ref<DialogueQuestion> questionDialogue_;
    Engine::Ref<DialogueRaw> rawDialogue_;
    Engine::Ref<DialogueBase> currentDialogue_;
};

}  // namespace Vesk::Helper::UI::Dialogue
