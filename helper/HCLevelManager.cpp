/*
 * Keeps two numbers in step: the saved counter of levels passed and the index of the template to
 * build. Init must come first, since LevelUp would otherwise count from 0 and overwrite the saved
 * value. LevelUp only chooses; GenerateCurrentLevel then has to be called to replace the level
 * object. Only the counter is saved, so a randomly chosen index is drawn anew in the next run.
 */
#include "helper/HCLevelManager.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "helper/GameUtility.h"

namespace Vesk::Helper {

void HCLevelManager::Describe(Engine::FieldTable& fields) {
    fields.Add("_levelPrefabs", &HCLevelManager::levelPrefabs_)
        .Add("_levelIndex", &HCLevelManager::levelIndex_)
        .Add("_forceLevel", &HCLevelManager::forceLevel_);
}

// The counter is read even when a level is forced, but then levelIndex_ replaces it, so both
// getters report the forced index and the preference stays as it was.
void HCLevelManager::Init() {
    if (inited_) {
        return;
    }
    inited_ = true;
    int saved = Engine::PlayerPrefs::GetInt(LevelKey, 0);
    if (saved < 0) {
        Engine::Debug::LogWarning(
            fmt::format("HCLevelManager: the saved level counter {} is negative; it reads as 0", saved));
        saved = 0;
    }
    globalLevelIndex_ = saved;
    if (forceLevel_) {
        globalLevelIndex_ = levelIndex_;
    } else {
        levelIndex_ = saved;
        const int count = static_cast<int>(levelPrefabs_.size());
        if (saved >= count) {
            levelIndex_ = GameUtility::RandomIntExcept(count, {saved, 0});
        }
    }
    if (Engine::Trace::IsOpen()) {
        Engine::Trace::Write(
            "level_counter_read",
            {{"key", LevelKey}, {"value", saved}, {"levelIndex", levelIndex_}, {"forced", forceLevel_}});
    }
}

void HCLevelManager::GenerateCurrentLevel() {
    if (currentLevel_) {
        Destroy(*currentLevel_);
    }
    // Cleared before the checks, so that an early return leaves no reference to the destroyed
    // level.
    currentLevel_ = nullptr;
    const int count = static_cast<int>(levelPrefabs_.size());
    if (count == 0) {
        Engine::Debug::LogError("HCLevelManager has no level templates: no level is generated");
        return;
    }
    if (levelIndex_ < 0 || levelIndex_ >= count) {
        Engine::Debug::LogError(
            fmt::format("HCLevelManager: level index {} is outside its {} level templates: no level is generated",
                        levelIndex_, count));
        return;
    }
    const Engine::Ref<Engine::GameObject>& levelTemplate = levelPrefabs_[static_cast<std::size_t>(levelIndex_)];
    if (!levelTemplate) {
        Engine::Debug::LogError(
            fmt::format("HCLevelManager: level template {} is missing: no level is generated", levelIndex_));
        return;
    }
    const Engine::Transform& placement = levelTemplate->Transform();
    // The instance takes the position and rotation stored in the template.
    Engine::GameObject& level = Instantiate(*levelTemplate, placement.Position(), placement.Rotation());
    currentLevel_ = level;
}

void HCLevelManager::LevelUp() {
    // Returning before the increment keeps forced play from changing the player's saved progress.
    if (forceLevel_) {
        return;
    }
    ++globalLevelIndex_;
    Engine::PlayerPrefs::SetInt(LevelKey, globalLevelIndex_);
    levelIndex_ = globalLevelIndex_;
    const int count = static_cast<int>(levelPrefabs_.size());
    if (levelIndex_ >= count) {
        levelIndex_ = GameUtility::RandomIntExcept(count, {levelIndex_});
    }
}

}  // namespace Vesk::Helper
