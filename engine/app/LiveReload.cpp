#include "engine/app/LiveReload.h"

#include "engine/app/TraceOutput.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/OverlayLabel.h"

namespace Engine {
namespace {

constexpr int kErrorFontSize = 18;
constexpr float kErrorMargin = 12.0f;
// The average letter's width for the label's font, in font sizes.
constexpr float kLetterWidth = 0.6f;

// The text broken into lines of at most `columns` letters at spaces (a longer word keeps a line
// of its own), so that the whole error fits the screen's width.
std::string Wrapped(const std::string& text, std::size_t columns) {
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::size_t length = end - start;
        if (lineLength > 0 && lineLength + 1 + length > columns) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped.append(text, start, length);
        lineLength += length;
        start = end + 1;
    }
    return wrapped;
}

}  // namespace

LiveReload::LiveReload(std::unique_ptr<SceneWatch> watch, std::function<void()> setup, int startScene,
                       TraceOutput& trace)
    : watch_(std::move(watch)), setup_(std::move(setup)), startScene_(startScene), trace_(trace) {}

LiveReload::~LiveReload() = default;

void LiveReload::BetweenFrames() {
    // Every scene loaded since the (re)start is watched, as restarting goes through them again.
    const int active = SceneManager::ActiveScene().buildIndex;
    if (active != watchedScene_) {
        watchedScene_ = active;
        watch_->AddScene(active);
    }
    std::string error;
    trace_.Pause();
    const bool changed = watch_->Changed(error);
    trace_.Resume();
    if (!changed) return;
    if (!error.empty()) {
        ShowError(error);
        return;
    }
    Restart();
}

void LiveReload::ShowError(const std::string& error) {
    Debug::LogError("live reload: the scene keeps running: " + error);
    if (!label_) {
        GameObject& object = GameObject::Create("Live Reload Error");
        Object::DontDestroyOnLoad(object);
        OverlayLabel& label = object.AddComponent<OverlayLabel>();
        label.SetColor(Color::Red());
        label.SetFontSize(kErrorFontSize);
        label.SetOffset(Vector2(kErrorMargin, kErrorMargin));
        label_ = label;
    }
    const float width = static_cast<float>(Screen::Width()) - 2.0f * kErrorMargin;
    const auto columns = static_cast<std::size_t>(std::max(20.0f, width / (kErrorFontSize * kLetterWidth)));
    label_->SetText(Wrapped(error, columns));
}

void LiveReload::Restart() {
    Runtime::Reset();
    watch_->Restart();
    watchedScene_ = -1;
    try {
        if (setup_) setup_();
        SceneManager::LoadSceneNow(startScene_);
        Debug::Log("live reload: the run restarted from its first scene");
    } catch (const std::exception& failure) {
        // A change the checks could not see broke the load: nothing runs until the next change.
        ShowError(failure.what());
        watch_->AddScene(startScene_);
    }
}

}  // namespace Engine
