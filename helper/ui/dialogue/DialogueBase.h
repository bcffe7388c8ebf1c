#pragma once
// The common part of a dialogue box: the body text with a letter-by-letter reveal, the
// interacted flag and the routine that waits for it. Each view animates itself in and out.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Text.h"

namespace Vesk::Helper::UI::Dialogue {

class DialogueBase : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    void SetContentText(std::string text);
    void SetContentFontSize(int fontSize);
    // Stops a running reveal and reveals the text shown now anew, one code point at a time.
    virtual void AnimateContentText();
    // Ends one frame after the player has interacted.
    virtual Engine::Routine WaitForInteract();
    // Back to unanswered.
    virtual void Reset();
    virtual Engine::Routine Show() = 0;
    virtual Engine::Routine Hide() = 0;

    bool Interacted() const { return interacted_; }
    Engine::Text* ContentText() const { return contentText_.Get(); }

protected:
    float ShowDuration() const { return showDuration_; }
    void SetInteracted() { interacted_ = true; }

private:
    Engine::Routine AnimateContentTextProcess();
    // Runs on the component that waits for it, so a hidden (inactive) view keeps it waiting.
    static Engine::Routine WaitUntilInteracted(Engine::Ref<DialogueBase> view);

    Engine::Ref<Engine::Text> contentText_;
    int letterDelayFrame_ = 1;
    float showDuration_ = 0.3f;
    bool interacted_ = false;
    Engine::RoutineHandle animateContentTextCo_;
};

}  // namespace Vesk::Helper::UI::Dialogue
