/*
 * Checks how raw SDL events become PlatformEvent values. The helpers build zeroed SDL events with
 * just the needed members set, and Translate appends its results to the caller's vector, so an
 * ignored event shows as nothing added. The translator has to be given the window and drawable
 * sizes first, since pointer positions and resize events are worked out from them.
 */
#include <SDL2/SDL.h>

#include "engine/platform/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/math/MathMatchers.h"

namespace Engine {
namespace {

using Kind = PlatformEvent::Kind;

// A window of 100 x 200 units drawn at twice the density (200 x 400 pixels).
SdlEventTranslator HighDensityWindow() {
    SdlEventTranslator translator;
    // Window units come first and drawable pixels second. Their ratio, 2 on both axes, is the
    // factor applied to mouse positions.
    translator.SetSizes(100, 200, 200, 400);
    return translator;
}

// A which of 0 stands for an ordinary mouse here; passing SDL_TOUCH_MOUSEID marks the event as one
// SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards, so
// they scale by the drawable size and not by the density.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

TEST(SdlEventTranslatorTest, PointerPositionsBecomeDrawablePixelsFromTheBottomLeft) {
    struct Case {
        SDL_Event event;
        Kind kind;
        Vector2 position;
    };
    // A mouse position means the centre of its window unit: (0, 0) becomes 0.5 * 2 = 1 across and
    // 400 - 1 = 399 up, and (49, 99) becomes 99 and 400 - 199 = 201. Fingers get no half unit:
    // 0.25 * 200 = 50 and (1 - 0.75) * 400 = 100.
    const std::vector<Case> cases = {
        {MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), Kind::MouseDown, {1, 399}},
        {MouseButton(SDL_MOUSEBUTTONUP, 49, 99), Kind::MouseUp, {99, 201}},
        {Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), Kind::FingerDown, {50, 100}},
        {Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), Kind::FingerMove, {100, 200}},
        {Finger(SDL_FINGERUP, 7, 1.0f, 0.0f), Kind::FingerUp, {200, 400}},
    };
    const SdlEventTranslator translator = HighDensityWindow();
    for (const Case& c : cases) {
        std::vector<PlatformEvent> out;
        translator.Translate(c.event, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, c.kind);
        EXPECT_THAT(out[0].position, IsNear(c.position, 1e-4f));
    }
    std::vector<PlatformEvent> out;
    translator.Translate(Finger(SDL_FINGERDOWN, 9, 0, 0), out);
    EXPECT_EQ(out[0].finger, 9);
}

TEST(SdlEventTranslatorTest, MouseEventsMadeUpFromTouchesAndRepeatedKeysAreDropped) {
    const SdlEventTranslator translator = HighDensityWindow();
    std::vector<PlatformEvent> out;
    // All three events share one output vector, so a single check at the end covers them. The
    // touch itself arrives as a finger event, and letting its mouse copy through would report one
    // press twice.
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), out);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    translator.Translate(motion, out);
    translator.Translate(Key(SDL_KEYDOWN, SDLK_a, 1), out);
    EXPECT_TRUE(out.empty());
}

TEST(SdlEventTranslatorTest, KeysWindowAndQuitEvents) {
    struct Case {
        SDL_Keycode key;
        PlatformKey expected;
    };
    // Caps Lock stands for keys without a value of their own: they are still reported, as Other,
    // and not dropped.
    const std::vector<Case> keys = {{SDLK_a, PlatformKey::A},           {SDLK_z, PlatformKey::Z},
                                    {SDLK_7, PlatformKey::Digit7},      {SDLK_SPACE, PlatformKey::Space},
                                    {SDLK_F11, PlatformKey::F11},       {SDLK_LEFT, PlatformKey::Left},
                                    {SDLK_CAPSLOCK, PlatformKey::Other}};
    const SdlEventTranslator translator = HighDensityWindow();
    for (const Case& c : keys) {
        std::vector<PlatformEvent> out;
        translator.Translate(Key(SDL_KEYUP, c.key), out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, Kind::KeyUp);
        EXPECT_EQ(out[0].key, c.expected) << SDL_GetKeyName(c.key);
    }
    std::vector<PlatformEvent> out;
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // The event's own size members are left at zero, so the 200 x 400 expected below can only come
    // from the drawable size given to SetSizes.
    translator.Translate(resized, out);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    translator.Translate(quit, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, Kind::Resized);
    EXPECT_EQ(out[0].width, 200);
    EXPECT_EQ(out[0].height, 400);
    EXPECT_EQ(out[1].kind, Kind::Quit);
}

}  // namespace
}  // namespace Engine
