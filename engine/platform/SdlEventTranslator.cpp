/*
 * Turns one SDL event into at most one PlatformEvent, appended to the caller's list; kinds not
 * handled here add nothing. Mouse and touch positions, and the size in a Resized event, are worked
 * out from the sizes last passed to SetSizes. The caller therefore has to call SetSizes before
 * translating a size change, or the event reports the old size and later positions are scaled
 * wrongly.
 */
#include "engine/platform/SdlEventTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {

PlatformEvent OfKind(PlatformEvent::Kind kind) {
    PlatformEvent event;
    event.kind = kind;
    return event;
}

PlatformEvent Pointer(PlatformEvent::Kind kind, Vector2 position) {
    PlatformEvent event;
    event.kind = kind;
    event.position = position;
    return event;
}

int MouseButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // SDL numbers the side buttons from SDL_BUTTON_X1, which is 4, so they become 3 and 4,
        // following on from the three main buttons.
        default: return 3 + (button - SDL_BUTTON_X1);
    }
}

}  // namespace

// The range arithmetic relies on SDL giving letters and digits consecutive codes, and on
// PlatformKey listing A to Z and Digit0 to Digit9 in the same order without gaps. SDLK_c lies 2
// past SDLK_a and so gives C. A key inserted inside either run of the enum would shift the ones
// after it.
PlatformKey SdlEventTranslator::TranslateKey(std::int32_t key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<PlatformKey>(static_cast<int>(PlatformKey::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<PlatformKey>(static_cast<int>(PlatformKey::Digit0) + (key - SDLK_0));
    }
    switch (key) {
        case SDLK_SPACE: return PlatformKey::Space;
        case SDLK_RETURN: return PlatformKey::Return;
        case SDLK_ESCAPE: return PlatformKey::Escape;
        case SDLK_BACKSPACE: return PlatformKey::Backspace;
        case SDLK_TAB: return PlatformKey::Tab;
        case SDLK_LEFT: return PlatformKey::Left;
        case SDLK_RIGHT: return PlatformKey::Right;
        case SDLK_UP: return PlatformKey::Up;
        case SDLK_DOWN: return PlatformKey::Down;
        case SDLK_F11: return PlatformKey::F11;
        case SDLK_F12: return PlatformKey::F12;
        default: return PlatformKey::Other;
    }
}

void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // At least 1 each, so that FromWindow never divides by zero.
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    drawableWidth_ = std::max(1, drawableWidth);
    drawableHeight_ = std::max(1, drawableHeight);
}

// In a 100 x 100 window with a 200 x 200 drawable both scales are 2, so window point (0, 0)
// becomes (1, 199): half a window unit in from the left, and near the top because y counts
// upwards.
Vector2 SdlEventTranslator::FromWindow(int x, int y) const {
    const float scaleX = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float scaleY = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    // Pixel centres: window row 0 is the top row of the drawable.
    return {(static_cast<float>(x) + 0.5f) * scaleX,
            static_cast<float>(drawableHeight_) - (static_cast<float>(y) + 0.5f) * scaleY};
}

Vector2 SdlEventTranslator::FromTouch(float x, float y) const {
    // Touches are fractions of the window rather than pixel indices, so no half-pixel shift is
    // added: (0.25, 0.25) on a 400 x 800 drawable gives (100, 600).
    return {x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)};
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) const {
    switch (event.type) {
        // A default PlatformEvent already has the kind Quit.
        case SDL_QUIT: out.push_back(PlatformEvent{}); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // SDL sends this for every size change, whether made by the user or by the
                // program. SDL_WINDOWEVENT_RESIZED comes in addition for some of them and is left
                // to the default case, so one change is not reported twice.
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    PlatformEvent resized = OfKind(PlatformEvent::Kind::Resized);
                    // Taken from SetSizes because the event itself carries window units, not
                    // pixels.
                    resized.width = drawableWidth_;
                    resized.height = drawableHeight_;
                    out.push_back(resized);
                    break;
                }
                case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(OfKind(PlatformEvent::Kind::FocusLost)); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: out.push_back(OfKind(PlatformEvent::Kind::Minimized)); break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING: out.push_back(OfKind(PlatformEvent::Kind::Backgrounded)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Without this test a single tap would arrive both as FingerDown and as MouseDown.
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                PlatformEvent pointer = Pointer(
                    event.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Kind::MouseDown : PlatformEvent::Kind::MouseUp,
                    FromWindow(event.button.x, event.button.y));
                pointer.button = MouseButtonIndex(event.button.button);
                out.push_back(pointer);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                out.push_back(Pointer(PlatformEvent::Kind::MouseMove, FromWindow(event.motion.x, event.motion.y)));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const PlatformEvent::Kind kind = event.type == SDL_FINGERDOWN ? PlatformEvent::Kind::FingerDown
                                             : event.type == SDL_FINGERUP ? PlatformEvent::Kind::FingerUp
                                                                          : PlatformEvent::Kind::FingerMove;
            PlatformEvent finger = Pointer(kind, FromTouch(event.tfinger.x, event.tfinger.y));
            finger.finger = static_cast<std::int64_t>(event.tfinger.fingerId);
            out.push_back(finger);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL keeps sending SDL_KEYDOWN with a non-zero repeat while a key is held. Releases
            // carry 0, so they pass.
            if (event.key.repeat == 0) {
                PlatformEvent key;
                key.kind = event.type == SDL_KEYDOWN ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp;
                // The sym code follows the keyboard layout, not the physical position of the key.
                key.key = TranslateKey(event.key.keysym.sym);
                out.push_back(key);
            }
            break;
        default: break;
    }
}

}  // namespace Engine
