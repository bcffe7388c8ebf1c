#pragma once
// Live reload (--watch): between frames, when a file of the scenes loaded since the run started
// (their files and templates, as the SceneWatch finds them) changes on disk and every watched
// file still validates, the run restarts from its first scene with the preferences kept: the
// world is torn down, the program sets the run up again and the first scene loads from its
// file. A file that does not validate leaves the running scene alone; the validator's error is
// logged and shown on screen in an overlay label until a change mends it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneWatch.h"

namespace Engine {

class OverlayLabel;
class TraceOutput;

class LiveReload {
public:
    // setup sets the run up again (build list, program options); startScene is the first
    // scene's build index. The trace leaves out the objects that checking the files makes.
    LiveReload(std::unique_ptr<SceneWatch> watch, std::function<void()> setup, int startScene, TraceOutput& trace);
    ~LiveReload();
    LiveReload(const LiveReload&) = delete;
    LiveReload& operator=(const LiveReload&) = delete;

    // Call after every frame, outside it.
    void BetweenFrames();

private:
    void ShowError(const std::string& error);
    void Restart();

    std::unique_ptr<SceneWatch> watch_;
    std::function<void()> setup_;
    int startScene_;
    TraceOutput& trace_;
    int watchedScene_ = -1;
    Ref<OverlayLabel> label_;
};

}  // namespace Engine
