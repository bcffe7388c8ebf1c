#pragma once
// Turns SDL events into PlatformEvents: the one place that knows SDL's event layout. Positions
// become drawable pixels from the bottom left; mouse events that SDL makes up from touches are
// dropped, since the touches themselves arrive as fingers; held keys do not repeat. The caller
// keeps the window and drawable sizes current (they differ on high-density displays).
#include <cstdint>
#include <vector>

#include "engine/platform/PlatformEvent.h"

union SDL_Event;

namespace Engine {

class SdlEventTranslator {
public:
    // Window size in SDL's window units, drawable size in pixels.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    void Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) const;

    // An SDL key code (SDL_Keycode).
    static PlatformKey TranslateKey(std::int32_t key);

private:
    // Window coordinates (top-left origin) to drawable pixels (bottom-left origin).
    Vector2 FromWindow(int x, int y) const;
    // Normalised touch coordinates (0..1, top-left origin) to drawable pixels.
    Vector2 FromTouch(float x, float y) const;

    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
};

}  // namespace Engine
