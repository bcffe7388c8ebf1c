#pragma once
// The scene files a run uses, watched on disk through the platform's file notification (inotify):
// a scene's file and every template it places or names in a field, nested, found by reading the
// files. The folders holding them are watched, so that saving by replacing a file (as editors
// do) and deleting or re-creating it are seen too. A change is validated as loading would check
// it: the scenes without waking anything, the templates by loading each afresh.
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/SceneWatch.h"

namespace Engine {

class SceneFileWatch final : public SceneWatch {
public:
    // Throws Base::InvalidOperationException where the platform has no file notification.
    SceneFileWatch();
    ~SceneFileWatch() override;

    void AddScene(int buildIndex) override;
    bool Changed(std::string& error) override;
    void Restart() override;

    // Resource paths of the watched scenes and templates, e.g. "scenes/Main", "templates/jets/PlayerJet".
    const std::set<std::string>& Scenes() const { return scenes_; }
    const std::set<std::string>& Templates() const { return templates_; }

private:
    void AddFiles(std::string sceneFile);
    void WatchFolderOf(std::string_view resourcePath);
    void Close();

    int descriptor_ = -1;
    // Watch descriptor -> the folder's resource path ("templates/levels").
    std::map<int, std::string> folders_;
    std::set<std::string> scenes_;
    std::set<std::string> templates_;
};

}  // namespace Engine
