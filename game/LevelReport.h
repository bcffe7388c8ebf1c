#pragma once
// Watches the levels played in a run and writes one line per finished level (won or lost):
// level number and counter, template, result, game time from the scene's first frame to the
// result screen, locks and the player's missiles. After a given number of finished levels it
// ends the run. It lives on a persistent object for the whole run.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/PlayScreen.h"

class LevelReport : public Engine::Component {
public:
    static void Describe(Engine::FieldTable&) {}

    // levels 0: never end the run. The stream must outlive the component.
    void Configure(int levels, std::ostream& out);
    int FinishedLevels() const { return finished_; }

    // One summary line, e.g. "level 3  counter 2  template Level03  win  41.52 s  locks 2  missiles 4".
    static std::string Line(int counter, const std::string& level, bool won, double seconds, int locks, int missiles);

protected:
    void Awake() override;
    void Update() override;

private:
    void StartLevel();
    void CountLocksAndMissiles();
    void Finish(bool won);

    std::ostream* out_ = nullptr;
    int limit_ = 0;
    int finished_ = 0;
    PlayScreen screen_;
    bool reported_ = false;
    double startedAt_ = 0.0;
    bool wasLocked_ = false;
    int locks_ = 0;
    int missiles_ = 0;
    // The player's missiles show as ally blips: those already counted in this level.
    std::vector<std::uint64_t> allyBlips_;
};
