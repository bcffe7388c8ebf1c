#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DemoScene.h"
#include "GameOptions.h"
#include "base/Exceptions.h"
#include "engine/app/Application.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneFileWatch.h"

namespace {

// The preferences of the game and the framework, which a recording keeps as they were at its start.
const std::vector<std::string> kRecordedPrefs = {"HCLevel", "SAVED_DATA", "TUTORIAL",       "LANGUAGE",
                                                 "MUSIC",   "SFX",        "LAST_QUIT_TIME", "COLLECTED_OFFLINE_GOLD"};

// The arguments of before that after (before without some of them, in order) left out.
std::vector<std::string> Removed(const std::vector<std::string_view>& before,
                                 const std::vector<std::string_view>& after) {
    std::vector<std::string> removed;
    std::size_t kept = 0;
    for (const std::string_view argument : before) {
        if (kept < after.size() && after[kept].data() == argument.data()) {
            ++kept;
        } else {
            removed.emplace_back(argument);
        }
    }
    return removed;
}

bool Replaying(const std::vector<std::string_view>& arguments) {
    for (const std::string_view argument : arguments) {
        if (argument == "--replay" || argument.starts_with("--replay=")) return true;
    }
    return false;
}

// The build list (start-up and game scenes from assets/build.json, then the engine demo scene)
// and the game's options, for a run and for every restart of live reload.
void SetUp(const std::vector<std::string>& gameArguments) {
    std::vector<std::string_view> arguments(gameArguments.begin(), gameArguments.end());
    const GameOptions game = GameOptions::Extract(arguments);
    if (!arguments.empty()) {
        throw Base::ArgumentException("error: not an option of the game: " + std::string(arguments.front()),
                                      std::string(arguments.front()));
    }
    Engine::BuildList::Install();
    DemoScene::Register();
    game.Apply(std::cout);
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    Engine::Application::SetProgramUsage(GameOptions::Usage());
    const std::vector<std::string_view> given = arguments;
    std::vector<std::string> gameArguments;
    try {
        GameOptions::Extract(arguments);
        gameArguments = Removed(given, arguments);
        if (!gameArguments.empty() && Replaying(arguments)) {
            throw Base::ArgumentException(
                "error: " + gameArguments.front() + " cannot be combined with --replay: the recording sets it",
                gameArguments.front());
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n(--help lists the options)\n";
        return 2;
    }
    Engine::ProgramSetup program;
    program.arguments = gameArguments;
    program.setup = SetUp;
    program.recordedPrefs = kRecordedPrefs;
    program.makeWatch = [] { return std::make_unique<Engine::SceneFileWatch>(); };
    Engine::Application::SetProgram(std::move(program));

    std::vector<std::string> kept{argc > 0 ? argv[0] : "aircombat"};
    kept.insert(kept.end(), arguments.begin(), arguments.end());
    std::vector<char*> engineArguments;
    for (std::string& argument : kept) engineArguments.push_back(argument.data());
    engineArguments.push_back(nullptr);
    return Engine::Application::Run(static_cast<int>(kept.size()), engineArguments.data(), std::cout, std::cerr);
}
