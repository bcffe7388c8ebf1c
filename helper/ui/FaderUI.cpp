/*
 * Fades one image in and out with tweens, while each routine waits out the same time on its own
 * timer and does not await the tween. Without an image the waits and trace entries still run, so
 * callers keep the same timing.
 */
#include "helper/ui/FaderUI.h"

#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tweens.h"

namespace Vesk::Helper::UI {

void FaderUI::Describe(Engine::FieldTable& fields) {
    fields.Add("faderImage", &FaderUI::faderImage)
        .Add("fadeTime", &FaderUI::fadeTime, Engine::FieldLimit::Between(0, 3600));
}

void FaderUI::Awake() {
    if (instance_ && instance_.Get() != this) {
        DestroyImmediate(GameObject());
        return;
    }
    instance_ = this;
    DontDestroyOnLoad(GameObject());
}

Engine::Routine FaderUI::CloseTheater() {
    // Copied once so that the tween, the trace and the wait agree even if fadeTime changes
    // meanwhile.
    const float seconds = fadeTime;
    if (faderImage) {
        faderImage->SetRaycastTarget(true);
        Engine::Tweens::Fade(*faderImage, 1.0f, seconds);
    }
    if (Engine::Trace::IsOpen()) {
        Engine::Trace::Write("fader_close", {{"seconds", seconds}});
    }
    co_await Engine::Seconds(seconds);
    if (Engine::Trace::IsOpen()) {
        Engine::Trace::Write("fader_closed");
    }
}

Engine::Routine FaderUI::OpenTheater(float delay) {
    const float seconds = fadeTime;
    if (faderImage) {
        Engine::Tweens::Fade(*faderImage, 0.0f, seconds).SetDelay(delay);
    }
    if (Engine::Trace::IsOpen()) {
        Engine::Trace::Write("fader_open", {{"delay", delay}, {"seconds", seconds}});
    }
    // Covers the tween's delay as well: a delay of 0.5 with the default 0.25 waits 0.75 seconds.
    co_await Engine::Seconds(delay + seconds);
    if (faderImage) {
        faderImage->SetRaycastTarget(false);
    }
    if (Engine::Trace::IsOpen()) {
        Engine::Trace::Write("fader_opened");
    }
}

}  // namespace Vesk::Helper::UI
