/*
 * Follows each level from scene start to result screen and prints a summary. Every Update
 * refreshes the screen lookup first; a new scene resets the tallies, then locks and missiles are
 * counted before the result is checked, so the final frame's events are included. Once a level is
 * reported, Update idles until a new scene clears the flag.
 */
#include "game/LevelReport.h"

#include <algorithm>
#include <ostream>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/AirCombatLevel.h"
#include "game/AirCombatManager.h"
#include "game/F16CrosshairUI.h"
#include "helper/HCLevelManager.h"

namespace {

std::string LevelName(const AirCombatManager& director) {
    const AirCombatLevel* level = director.CurrentLevel();
    if (level == nullptr) return "-";
    std::string name = level->GameObject().Name();
    constexpr std::string_view clone = "(Clone)";
    // Instances carry the template's name plus a suffix: "Level03(Clone)" is reported as
    // "Level03".
    if (name.ends_with(clone)) name.erase(name.size() - clone.size());
    return name;
}

}  // namespace

void LevelReport::Configure(int levels, std::ostream& out) {
    limit_ = levels;
    out_ = &out;
}

std::string LevelReport::Line(int counter, const std::string& level, bool won, double seconds, int locks,
                              int missiles) {
    return fmt::format("level {}  counter {}  template {}  {}  {:.2f} s  locks {}  missiles {}", counter + 1, counter,
                       level, won ? "win" : "lose", seconds, locks, missiles);
}

// Reserves room up front; more than 64 blips still work, as the vector grows.
void LevelReport::Awake() { allyBlips_.reserve(64); }

void LevelReport::Update() {
    bool newScene = false;
    if (!screen_.Refresh(newScene)) return;
    if (newScene) StartLevel();
    if (reported_) return;
    CountLocksAndMissiles();
    if (screen_.WinShown()) {
        Finish(true);
    } else if (screen_.LoseShown()) {
        Finish(false);
    }
}

void LevelReport::StartLevel() {
    reported_ = false;
    startedAt_ = Engine::Time::GameTimeAsDouble();
    wasLocked_ = false;
    locks_ = 0;
    missiles_ = 0;
    allyBlips_.clear();
}

void LevelReport::CountLocksAndMissiles() {
    if (const F16CrosshairUI* crosshair = screen_.Crosshair()) {
        const bool locked = crosshair->IsLocked();
        // Counts the change from unlocked to locked, not the frames spent locked: off, on, on,
        // off, on gives 2.
        if (locked && !wasLocked_) ++locks_;
        wasLocked_ = locked;
    }
    const Engine::Transform* map = screen_.RadarMap();
    if (map == nullptr) return;
    for (int i = 0; i < map->ChildCount(); ++i) {
        const Engine::GameObject& blip = map->GetChild(i).GameObject();
        if (!blip.ActiveSelf() || !blip.Name().starts_with("Ally")) continue;
        // Remembered by instance id, because a blip stays on the map for many frames and several
        // may share a name.
        if (std::find(allyBlips_.begin(), allyBlips_.end(), blip.InstanceId()) != allyBlips_.end()) continue;
        allyBlips_.push_back(blip.InstanceId());
        ++missiles_;
    }
}

void LevelReport::Finish(bool won) {
    reported_ = true;
    // Counted even when no line can be written, so the run limit works without an output stream.
    ++finished_;
    const Vesk::Helper::HCLevelManager* levels = Vesk::Helper::HCLevelManager::Registered();
    const int counter = levels != nullptr ? levels->GetGlobalLevelIndex() : 0;
    const AirCombatManager* director = screen_.Director();
    if (out_ != nullptr && director != nullptr) {
        *out_ << Line(counter, LevelName(*director), won, Engine::Time::GameTimeAsDouble() - startedAt_, locks_,
                      missiles_)
              << std::endl;
    }
    if (limit_ > 0 && finished_ >= limit_) Engine::Runtime::Quit();
}
