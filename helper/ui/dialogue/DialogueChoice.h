#pragma once
// One answer button of a question box: reports its index once when chosen, until Reset.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vesk::Helper::UI::Dialogue {

class DialogueChoice : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Bound to the widget's button: bounces and raises OnClick, the first time only.
    void OnChoiceClick();
    void SetText(std::string text);
    // Activates the panel at half its scale and grows it, over duration, to twice the scale of
    // this component's object.
    void Show(float duration);
    void Hide();
    void Reset() { alreadyChoiced_ = false; }

    int ChoiceIndex() const { return choiceIndex_; }
    bool AlreadyChoiced() const { return alreadyChoiced_; }
    Engine::RectTransform* ChoicePanel() const { return choicePanel_.Get(); }

    Engine::Event<int> OnClick;

private:
    void Bounce();

    Engine::Ref<Engine::RectTransform> choicePanel_;
    Engine::Ref<Engine::Text> choiceText_;
    int choiceIndex_ = 0;
    bool alreadyChoiced_ = false;
};

}  // namespace Vesk::Helper::UI::Dialogue
