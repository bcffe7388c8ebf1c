#pragma once
// The game's own command-line options, taken out of the argument list before the engine reads
// the rest:
//   --autoplay    a bot plays by pointer input alone
//   --levels N    end the run after N finished levels, printing one summary line per level
//   --level N     start the run with the level counter ("HCLevel") at N (0 is the first level)
//   --language L  play in English (en) or Turkish (tr): the device language for the run, chosen
//                 over the stored language
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct GameOptions {
    bool autoplay = false;
    std::optional<int> levels;
    std::optional<int> level;
    std::optional<std::string> language;

    // Removes the game's options from arguments; "--name value" and "--name=value" both work.
    // Throws Base::ArgumentException naming the bad option.
    static GameOptions Extract(std::vector<std::string_view>& arguments);
    static std::string Usage();

    // Before the first scene loads: sets the level counter and the run's language, and puts the
    // bot and the level report (lines to out) on an object that lives for the whole run, as the
    // options ask.
    void Apply(std::ostream& out) const;
};
