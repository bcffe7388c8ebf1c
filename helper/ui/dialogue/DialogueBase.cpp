/*
 * Base of the dialogue views: sets the content text, types it out letter by letter in a coroutine,
 * and lets callers wait for an interaction. The wait watches interacted_, which Reset must clear
 * before a view is used again, or the next wait would pass at once.
 */
#include "helper/ui/dialogue/DialogueBase.h"

#include "base/Utf8.h"
#include "engine/core/RoutineAwaiters.h"

namespace Vesk::Helper::UI::Dialogue {

void DialogueBase::Describe(Engine::FieldTable& fields) {
    fields.Add("_contentText", &DialogueBase::contentText_)
        .Add("_letterDelayFrame", &DialogueBase::letterDelayFrame_)
        .Add("_showDuration", &DialogueBase::showDuration_);
}

void DialogueBase::SetContentText(std::string text) { contentText_->SetText(std::move(text)); }

void DialogueBase::SetContentFontSize(int fontSize) { contentText_->SetFontSize(fontSize); }

void DialogueBase::AnimateContentText() {
    if (animateContentTextCo_.IsRunning()) {
        StopRoutine(animateContentTextCo_);
    }
    animateContentTextCo_ = StartRoutine(AnimateContentTextProcess());
}

Engine::Routine DialogueBase::AnimateContentTextProcess() {
    // The whole text is copied before the label is emptied, so it has to be set before the
    // animation starts.
    const std::string full = contentText_->GetText();
    std::string shown;
    shown.reserve(full.size());
    contentText_->SetText(shown);
    // Whole code points only, so that no half letter is ever on the screen.
    for (std::size_t pos = 0; pos < full.size();) {
        // Steps by the encoded length: a two-byte letter such as é moves pos by 2.
        const std::size_t length = Base::Utf8::DecodeAt(full, pos).length;
        shown.append(full, pos, length);
        pos += length;
        contentText_->SetText(shown);
        for (int frame = 0; frame < letterDelayFrame_; ++frame) {
            co_await Engine::EndOfFrame{};
        }
    }
}

Engine::Routine DialogueBase::WaitForInteract() { return WaitUntilInteracted(Engine::Ref<DialogueBase>(this)); }

Engine::Routine DialogueBase::WaitUntilInteracted(Engine::Ref<DialogueBase> view) {
    // The reference is tested each frame before it is used, so a view destroyed during the wait
    // ends it.
    while (view && !view->interacted_) {
        co_await Engine::NextFrame{};
    }
    co_await Engine::NextFrame{};
}

void DialogueBase::Reset() { interacted_ = false; }

}  // namespace Vesk::Helper::UI::Dialogue
