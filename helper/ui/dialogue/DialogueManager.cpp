/*
 * Routes a game sequence's requests to one of two views and remembers which was shown last. A
 * sequence awaits a show, then WaitForInteract, then HideCurrentDialogue; the waiting, hiding and
 * font size calls all go through the remembered view. The answer getters read the question view
 * directly, whichever view is current.
 */
#include "helper/ui/dialogue/DialogueManager.h"

#include "engine/core/GameObject.h"

namespace Vesk::Helper::UI::Dialogue {

void DialogueManager::Describe(Engine::FieldTable& fields) {
    fields.Add("_questionDialogue", &DialogueManager::questionDialogue_)
        .Add("_rawDialogue", &DialogueManager::rawDialogue_);
}

Engine::Routine DialogueManager::ShowRaw(std::string content) {
    rawDialogue_->GameObject().SetActive(true);
    rawDialogue_->SetContentText(std::move(content));
    currentDialogue_ = Engine::Ref<DialogueBase>(rawDialogue_.Get());
    co_await rawDialogue_->Show();
}

Engine::Routine DialogueManager::ShowQuestion(std::string question, int correctChoiceIndex,
                                              std::vector<std::string> choices) {
    questionDialogue_->GameObject().SetActive(true);
    questionDialogue_->SetContentText(std::move(question));
    questionDialogue_->SetCorrectAnswer(correctChoiceIndex);
    questionDialogue_->SetChoicesTexts(choices);
    // Made current before the wait, so WaitForInteract and SetContentFontSize already reach this
    // view while it grows in.
    currentDialogue_ = Engine::Ref<DialogueBase>(questionDialogue_.Get());
    co_await questionDialogue_->Show();
}

Engine::Routine DialogueManager::WaitForInteract() {
    if (currentDialogue_) {
        co_await currentDialogue_->WaitForInteract();
    }
}

Engine::Routine DialogueManager::HideCurrentDialogue() {
    if (!currentDialogue_) {
        co_return;
    }
    // The reset waits until the view has shrunk, so its choices are not armed again while it is
    // still leaving.
    co_await currentDialogue_->Hide();
    // Tested again because the view may have been destroyed while the routine was suspended.
    if (currentDialogue_) {
        currentDialogue_->Reset();
    }
    DisableAllPanels();
}

void DialogueManager::SetContentFontSize(int fontSize) {
    if (currentDialogue_) {
        currentDialogue_->SetContentFontSize(fontSize);
    }
}

// Still valid after HideCurrentDialogue, since the question's Reset leaves the answer fields
// alone.
bool DialogueManager::IsQuestionAnswerCorrect() const { return questionDialogue_->IsAnswerCorrect(); }

int DialogueManager::GetChoiceIndex() const { return questionDialogue_->GetChoicedIndex(); }

void DialogueManager::DisableAllPanels() {
    if (questionDialogue_) {
        questionDialogue_->GameObject().SetActive(false);
    }
    if (rawDialogue_) {
        rawDialogue_->GameObject().SetActive(false);
    }
}

}  // namespace Vesk::Helper::UI::Dialogue
