/*
 * The game's options are taken out first, then the scenes are registered, and the engine runs on
 * what is left of the command line. Apply waits in a setup callback for the engine to call. A bad
 * option exits with 2, a failed setup with 1.
 */
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "DemoScene.h"
#include "GameOptions.h"
#include "engine/app/Application.h"
#include "engine/scene/BuildList.h"

// The game: build index 0 (the start-up scene) and the game scene come from assets/build.json;
// the engine demo scene follows them.
int main(int argc, char* argv[]) {
    std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    Engine::Application::SetProgramUsage(GameOptions::Usage());
    GameOptions game;
    try {
        game = GameOptions::Extract(arguments);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n(--help lists the options)\n";
        return 2;
    }
    try {
        Engine::BuildList::Install();
        DemoScene::Register();
        // Captured by reference: game lives in main and so outlasts Run.
        Engine::Application::SetProgramSetup([&game] { game.Apply(std::cout); });
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
    std::vector<std::string> kept{argc > 0 ? argv[0] : "aircombat"};
    kept.insert(kept.end(), arguments.begin(), arguments.end());
    std::vector<char*> engineArguments;
    // The pointers lead into the strings of kept, so kept must not grow after this.
    for (std::string& argument : kept) engineArguments.push_back(argument.data());
    // Ends the array with null as argv does; the count passed to Run leaves it out.
    engineArguments.push_back(nullptr);
    return Engine::Application::Run(static_cast<int>(kept.size()), engineArguments.data(), std::cout, std::cerr);
}
