#pragma once
// Makes objects from a checked SceneFile: every object with its components, then every field
// value (so references may point at objects further down the file). A field the file does not
// set keeps the component's default. Any error throws SceneFileError and leaves nothing made.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/LoadedTemplate.h"
#include "engine/scene/SceneFile.h"

namespace Engine {

class SceneFileLoader {
public:
    SceneFileLoader() = delete;

    // Into the scene, objects[i] for file.Objects()[i]; they wake together when the outermost
    // creation batch ends (at once when there is none). A placed template becomes a copy of it.
    static std::vector<GameObject*> LoadScene(const SceneFile& file);
    // A template file's hierarchy, outside the scene; the templates it places are copied into it.
    static LoadedTemplate LoadTemplate(const SceneFile& file);
    // Everything LoadScene checks, with nothing left behind and nothing woken.
    static void CheckScene(const SceneFile& file);

private:
    static std::vector<GameObject*> MakeSceneObjects(const SceneFile& file, std::vector<Ref<GameObject>>& made);
};

}  // namespace Engine
