/*
 * Runs a question from the growing panel to the judged answer. Awake subscribes to the choice
 * widgets, Show reveals them after the panel, and a click comes back through
 * DialogueQuestion_OnClick, which stores the answer and raises the interacted flag that the base
 * class waits for. The correct index has to be set before the click, because the judgement is made
 * there and not when it is read.
 */
#include "helper/ui/dialogue/DialogueQuestion.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "helper/ui/dialogue/DialoguePanelMotion.h"

namespace Vesk::Helper::UI::Dialogue {

void DialogueQuestion::Describe(Engine::FieldTable& fields) {
    DialogueBase::Describe(fields);
    fields.Add("_questionPanel", &DialogueQuestion::questionPanel_).Add("_choices", &DialogueQuestion::choices_);
}

void DialogueQuestion::Awake() {
    for (const Engine::Ref<DialogueChoice>& choice : choices_) {
        if (choice) {
            choice->OnClick.Add(*this, &DialogueQuestion::DialogueQuestion_OnClick);
        }
    }
}

Engine::Routine DialogueQuestion::Show() {
    questionPanel_->GameObject().SetActive(true);
    co_await DialoguePanelMotion::GrowIn(&questionPanel_->Transform(), ShowDuration());
    // Runs after the wait, so the choices start growing once the panel has its full size.
    ShowChoices();
}

Engine::Routine DialogueQuestion::Hide() {
    // A grow still running is completed first, since ShrinkOut takes the scale it finds as the one
    // to restore.
    Engine::Tweens::Kill(questionPanel_->Transform(), true);
    HideChoices();
    co_await DialoguePanelMotion::ShrinkOut(&questionPanel_->Transform(), ShowDuration());
}

void DialogueQuestion::Reset() {
    DialogueBase::Reset();
    for (const Engine::Ref<DialogueChoice>& choice : choices_) {
        if (choice) {
            choice->Reset();
        }
    }
}

void DialogueQuestion::SetChoicesTexts(const std::vector<std::string>& texts) {
    // The shorter list sets the limit: four widgets and two texts change widgets 0 and 1.
    const std::size_t count = std::min(choices_.size(), texts.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (choices_[i]) {
            choices_[i]->SetText(texts[i]);
        }
    }
}

void DialogueQuestion::ShowChoices() {
    for (const Engine::Ref<DialogueChoice>& choice : choices_) {
        if (choice) {
            choice->Show(ShowDuration());
        }
    }
}

void DialogueQuestion::HideChoices() {
    for (const Engine::Ref<DialogueChoice>& choice : choices_) {
        if (choice) {
            choice->Hide();
        }
    }
}

void DialogueQuestion::DialogueQuestion_OnClick(int index) {
    SetInteracted();
    // This is the widget's own index field, while SetChoicesTexts goes by list position; the two
    // must agree for a text to belong to its answer.
    choicedIndex_ = index;
    answeredCorrect_ = index == correctAnswerIndex_;
}

}  // namespace Vesk::Helper::UI::Dialogue
