#pragma once
// What live reload (--watch, in the app layer) needs from the scene files, implemented by the
// scene layer (SceneFileWatch) and handed over by the program: which files a loaded scene uses,
// whether any changed on disk, and whether they still validate.
#include <string>

namespace Engine {

class SceneWatch {
public:
    SceneWatch() = default;
    SceneWatch(const SceneWatch&) = delete;
    SceneWatch& operator=(const SceneWatch&) = delete;
    virtual ~SceneWatch() = default;

    // Watches the files of the build list's scene at buildIndex as well: its file and every
    // template it places or names, nested. Scenes made by code have none.
    virtual void AddScene(int buildIndex) = 0;
    // True when a watched file changed since the last call; error is then the first
    // validation error of the watched files, or empty when they all validate.
    virtual bool Changed(std::string& error) = 0;
    // Before the run restarts: forgets the watched files and the loaded templates, so that the
    // restart reads them anew.
    virtual void Restart() = 0;
};

}  // namespace Engine
