#pragma once
// The question box: its panel grows in, then its answer widgets; the first choice made (or a
// later, different one) sets the answer, judged against the correct index.
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "helper/ui/dialogue/DialogueBase.h"
#include "helper/ui/dialogue/DialogueChoice.h"

namespace Vesk::Helper::UI::Dialogue {

class DialogueQuestion : public DialogueBase {
public:
    static void Describe(Engine::FieldTable& fields);

    // Ends when the panel has grown; the choices are still growing then.
    Engine::Routine Show() override;
    Engine::Routine Hide() override;
    // Unanswered, every choice armed again; the last answer is kept.
    void Reset() override;
    // Widget i gets texts[i]; widgets beyond the texts keep theirs, surplus texts are ignored.
    void SetChoicesTexts(const std::vector<std::string>& texts);
    void SetCorrectAnswer(int index) { correctAnswerIndex_ = index; }
    int GetChoicedIndex() const { return choicedIndex_; }
    bool IsAnswerCorrect() const { return answeredCorrect_; }
    const std::vector<Engine::Ref<DialogueChoice>>& Choices() const { return choices_; }

protected:
    void Awake() override;

private:
    void ShowChoices();
    void HideChoices();
    void DialogueQuestion_OnClick(int index);

    Engine::Ref<Engine::RectTransform> questionPanel_;
    std::vector<Engine::Ref<DialogueChoice>> choices_;
    int correctAnswerIndex_ = 0;
    int choicedIndex_ = 0;
    bool answeredCorrect_ = false;
};

}  // namespace Vesk::Helper::UI::Dialogue
