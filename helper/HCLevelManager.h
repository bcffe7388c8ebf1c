#pragma once
// Owns the player's level counter (preference "HCLevel", read once per run), chooses the level
// template to play and instantiates it. Templates are played once in order; after the last,
// each level is a random earlier template.
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "helper/GenericSingleton.h"

namespace Vesk::Helper {

class HCLevelManager : public GenericSingleton<HCLevelManager> {
public:
    static constexpr const char* LevelKey = "HCLevel";

    static void Describe(Engine::FieldTable& fields);

    // Once per run; later calls return at once.
    void Init();
    // Replaces the current level object by a new instance of the chosen template. With no
    // templates, or a forced index outside them, logs one error and generates nothing.
    void GenerateCurrentLevel();
    Engine::Ref<Engine::GameObject> GetCurrentLevel() const { return currentLevel_; }
    // Advances and saves the counter and chooses the next template; nothing when forced.
    void LevelUp();
    // Levels passed (0 for the first level).
    int GetGlobalLevelIndex() const { return globalLevelIndex_; }
    // Index into the templates of the level to generate.
    int GetLevelIndex() const { return levelIndex_; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> levelPrefabs_;
    int levelIndex_ = 0;
    bool forceLevel_ = false;
    int globalLevelIndex_ = 0;
    bool inited_ = false;
    Engine::Ref<Engine::GameObject> currentLevel_;
};

}  // namespace Vesk::Helper
