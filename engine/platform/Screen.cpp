/*
 * Keeps one screen size and full-screen flag for the whole process, behind static accessors.
 */
#include "engine/platform/Screen.h"

#include "base/Exceptions.h"

namespace Engine {
namespace {

struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    bool fullScreen = false;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() { return State().width; }

int Screen::Height() { return State().height; }

// Both values are checked before either is written, so a refused size leaves the old one whole.
void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw Base::ArgumentOutOfRangeException("The screen size must be positive.", "size");
    }
    State().width = width;
    State().height = height;
}

bool Screen::FullScreen() { return State().fullScreen; }

void Screen::SetFullScreen(bool fullScreen) { State().fullScreen = fullScreen; }

}  // namespace Engine
