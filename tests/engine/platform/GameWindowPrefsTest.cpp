// The window saves the preferences when the player leaves it (focus lost, minimised, sent to the
// background): the system may end the app from there without a clean quit.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/app/GameWindow.h"
#include "engine/core/FilePrefsStore.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DisplayOptions.h"
#include "tests/engine/core/services/TempFolder.h"
#include "tests/engine/render/LeakCheckPause.h"

namespace Engine::Testing {
namespace {

// Window changes share one event type and differ in event.window.event, unlike the app events
// below, where the type itself tells what happened.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event AppEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Each case starts from an empty saved store, sets a value, and checks that an ordinary frame
// leaves the disk alone while a frame that handles the event writes it.
TEST(GameWindowPrefsTest, LeavingTheWindowSavesThePreferences) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    struct Case {
        const char* name;
        SDL_Event event;
    };
    const Case cases[] = {
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED)},
        {"hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN)},
        {"backgrounded", AppEvent(SDL_APP_WILLENTERBACKGROUND)},
        {"ended by the system", AppEvent(SDL_APP_TERMINATING)},
    };
    Runtime::Reset();
    const TempFolder folder;
    LeakCheckPause pause;
    GameWindow window(DisplayOptions{}, true);
    // Runs a frame first, so that events raised by opening the window are not handled during the
    // first case.
    window.Run(1, 1.0f / 60.0f);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PlayerPrefs::UseStore(nullptr);  // the last case's store lets go of the folder's lock first
        PlayerPrefs::UseStore(std::make_unique<FilePrefsStore>(folder.Path()));
        PlayerPrefs::DeleteAll();
        // Writes the empty state to the folder, as the value saved by the previous case would
        // otherwise make the plain frame look as if it had saved.
        PlayerPrefs::Save();
        PlayerPrefs::SetInt("HCLevel", 4);
        window.Run(1, 1.0f / 60.0f);
        // A separate store reads the folder afresh, so it sees what is on disk and not the value
        // held in memory.
        EXPECT_EQ(FilePrefsStore(folder.Path()).Find("HCLevel"), nullptr) << "a plain frame does not save";
        SDL_Event event = test.event;
        // SDL returns 1 when the event was queued; 0 means that a filter dropped it.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        window.Run(1, 1.0f / 60.0f);
        const FilePrefsStore persisted(folder.Path());
        ASSERT_NE(persisted.Find("HCLevel"), nullptr);
        EXPECT_EQ(*persisted.Find("HCLevel"), PrefValue(4));
    }
    // Releases the file store before its temporary folder goes at the end of the scope.
    PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
    Runtime::Reset();
}

}  // namespace
}  // namespace Engine::Testing
