#include "engine/app/LiveReload.h"

#include <exception>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/OverlayLabel.h"

namespace Engine {
namespace {

constexpr int kErrorFontSize = 18;
constexpr float kErrorMargin = 12.0f;

}  // namespace

LiveReload::LiveReload(std::unique_ptr<SceneWatch> watch, std::function<void()> setup, int startScene)
    : watch_(std::move(watch)), setup_(std::move(setup)), startScene_(startScene) {}

LiveReload::~LiveReload() = default;

void LiveReload::BetweenFrames() {
    // Every scene loaded since the (re)start is watched, as restarting goes through them again.
    const int active = SceneManager::ActiveScene().buildIndex;
    if (active != watchedScene_) {
        watchedScene_ = active;
        watch_->AddScene(active);
    }
    std::string error;
    if (!watch_->Changed(error)) return;
    if (!error.empty()) {
        ShowError(error);
        return;
    }
    Restart();
}

void LiveReload::ShowError(const std::string& error) {
    error_ = error;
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
    label_->SetText(error);
}

void LiveReload::Restart() {
    error_.clear();
    Runtime::Reset();
    watch_->Restart();
    watchedScene_ = -1;
    ++reloads_;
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
