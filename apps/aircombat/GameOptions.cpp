/*
 * Extract and Apply are two steps with the engine's own start between them. Extract sorts the
 * arguments into the game's options and the rest, which go on to the engine; Apply later turns the
 * options into a saved setting, a language override and session components. The optional fields
 * keep "not given" apart from a given 0.
 */
#include "GameOptions.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OptionReader.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SystemLanguage.h"
#include "game/AutoPilot.h"
#include "game/LevelReport.h"

namespace {

// The lowest accepted value is 1 for --levels and 0 for --level. A --levels of 0 is refused
// because Apply uses 0 to mean no limit.
int Count(const Engine::OptionReader& reader, std::string_view text, int least) {
    const int value = reader.Number<int>(text);
    if (value < least) reader.Fail("is out of range: " + std::string(text));
    return value;
}

}  // namespace

GameOptions GameOptions::Extract(std::vector<std::string_view>& arguments) {
    GameOptions options;
    std::vector<std::string_view> rest;
    Engine::OptionReader reader(arguments);
    while (reader.Next()) {
        const std::string_view name = reader.Name();
        if (name == "--autoplay") {
            reader.NoValue();
            options.autoplay = true;
        } else if (name == "--levels") {
            options.levels = Count(reader, reader.Value(), 1);
        } else if (name == "--level") {
            options.level = Count(reader, reader.Value(), 0);
        } else if (name == "--language") {
            const std::string_view code = reader.Value();
            if (code != "en" && code != "tr") reader.Fail("must be en or tr: " + std::string(code));
            options.language = std::string(code);
        } else {
            // An unknown option is not an error here: it is passed on whole, in its original
            // order.
            rest.push_back(reader.Argument());
        }
    }
    // Replaced only after the loop, so a bad option that throws leaves the caller's list as it
    // was.
    arguments = std::move(rest);
    return options;
}

std::string GameOptions::Usage() {
    return "  --autoplay            a bot plays: drags the view onto enemies, taps radar blips, presses the buttons\n"
           "  --levels N            stop after N finished levels, printing one summary line per level\n"
           "  --level N             start with the level counter at N (0 is the first level; saved as HCLevel)\n"
           "  --language en|tr      play in English or Turkish (the device language for the run, over the saved one)\n";
}

void GameOptions::Apply(std::ostream& out) const {
    // Tests whether the option was given, not its value, so --level 0 does write the counter.
    if (level) Engine::PlayerPrefs::SetInt("HCLevel", *level);
    if (language) Engine::SystemLanguage::SetOverride(*language);
    // Either option brings the report, but only --autoplay adds the bot. With neither, no session
    // object is made.
    if (!autoplay && !levels) return;
    Engine::GameObject& session = Engine::GameObject::Create("Game Session");
    Engine::Object::DontDestroyOnLoad(session);
    if (autoplay) session.AddComponent<AutoPilot>();
    // Without a limit the report still prints a line per level.
    session.AddComponent<LevelReport>().Configure(levels.value_or(0), out);
}
