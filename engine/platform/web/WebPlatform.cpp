/*
 * Runs the engine on the page's canvas through WebGL 2 and the browser's events. The event
 * callbacks get the platform as their data pointer and queue events in pending_, which PollEvents
 * hands over when the engine asks. FitCanvas keeps width_, height_ and pixelRatio_ current, and
 * PushPointer uses them to turn CSS positions into device pixels. RunLoop stores the frame
 * function, and the browser then calls Step on its animation frames until that function returns
 * false or throws.
 */
#include "engine/platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <exception>
#include <iostream>
#include <string_view>

#include "base/Exceptions.h"
#include "engine/core/PlayerPrefs.h"

namespace Engine {
namespace {

constexpr const char* kCanvas = "#canvas";

// The pagehide hook takes no data pointer, so it finds the platform here. Null until the
// constructor finishes and again once destruction starts.
WebPlatform* Active = nullptr;

// A DOM key code ("KeyA", "Digit1", "ArrowLeft", ...) as a platform key.
PlatformKey KeyOf(std::string_view code) {
    // Relies on the letters being consecutive in PlatformKey: "KeyC" gives A + 2. The digits below
    // work the same way.
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
        return static_cast<PlatformKey>(static_cast<int>(PlatformKey::A) + (code[3] - 'A'));
    }
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') {
        return static_cast<PlatformKey>(static_cast<int>(PlatformKey::Digit0) + (code[5] - '0'));
    }
    static constexpr std::pair<std::string_view, PlatformKey> kNamed[] = {
        {"Space", PlatformKey::Space},
        {"Enter", PlatformKey::Return},
        {"NumpadEnter", PlatformKey::Return},
        {"Escape", PlatformKey::Escape},
        {"Backspace", PlatformKey::Backspace},
        {"Tab", PlatformKey::Tab},
        {"ArrowLeft", PlatformKey::Left},
        {"ArrowRight", PlatformKey::Right},
        {"ArrowUp", PlatformKey::Up},
        {"ArrowDown", PlatformKey::Down},
        {"F11", PlatformKey::F11},
        {"F12", PlatformKey::F12},
    };
    for (const auto& [name, key] : kNamed) {
        if (code == name) return key;
    }
    return PlatformKey::Other;
}

// DOM buttons are 0 left, 1 middle, 2 right; the engine's 0 left, 1 right, 2 middle.
int ButtonOf(unsigned short button) {
    switch (button) {
        case 1: return 2;
        case 2: return 1;
        default: return button;
    }
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    auto* platform = static_cast<WebPlatform*>(data);
    PlatformEvent::Kind kind = PlatformEvent::Kind::FingerMove;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) kind = PlatformEvent::Kind::FingerDown;
    if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) kind = PlatformEvent::Kind::FingerUp;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event can list fingers that did not change; with two down and one moving, only the
        // moving one is queued.
        if (touch.isChanged) {
            platform->PushPointer(kind, touch.targetX, touch.targetY, 0, touch.identifier);
        }
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made from the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    auto* platform = static_cast<WebPlatform*>(data);
    PlatformEvent::Kind kind = PlatformEvent::Kind::MouseMove;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) kind = PlatformEvent::Kind::MouseDown;
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) kind = PlatformEvent::Kind::MouseUp;
    platform->PushPointer(kind, event->targetX, event->targetY, ButtonOf(event->button), 0);
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    const PlatformKey key = KeyOf(event->code);
    // Auto-repeat is dropped so that a held key gives one KeyDown. Returning false leaves the
    // browser its default action for the key.
    if (event->repeat || key == PlatformKey::Other) {
        return EM_FALSE;
    }
    static_cast<WebPlatform*>(data)->PushKey(
        type == EMSCRIPTEN_EVENT_KEYDOWN ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp, key);
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    if (event->hidden) {
        static_cast<WebPlatform*>(data)->Leave(PlatformEvent::Kind::Minimized);
    }
    return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* data) {
    static_cast<WebPlatform*>(data)->Leave(PlatformEvent::Kind::FocusLost);
    return EM_FALSE;
}

}  // namespace

}  // namespace Engine

// The page's "pagehide" listener calls this: the page is being left or put in the back/forward cache.
extern "C" EMSCRIPTEN_KEEPALIVE void aircombat_page_hidden() {
    // The pagehide listener is not among those the destructor removes, so it can fire with no
    // platform left.
    if (Engine::Active != nullptr) {
        Engine::Active->Leave(Engine::PlatformEvent::Kind::Backgrounded);
    }
}

namespace Engine {

WebPlatform::WebPlatform() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    // Sized before the context is made, so its first drawing buffer already has the page's size.
    FitCanvas();
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context_ <= 0 || emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS) {
        throw Base::InvalidOperationException("The page gives no WebGL2 context (error " + std::to_string(context_) +
                                              ").");
    }
    pending_.reserve(64);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
    // Listens on the window so that a button pressed on the canvas and released outside it still
    // gives a MouseUp.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnBlur);
    EM_ASM(window.addEventListener(
        'pagehide', function() { Module['_aircombat_page_hidden'](); }););
    Active = this;
}

WebPlatform::~WebPlatform() {
    Active = nullptr;
    // The listeners carry a pointer to this object, so they must be gone before it is.
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(context_);
}

bool WebPlatform::FitCanvas() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    // A page zoomed out can report a ratio below 1; the canvas still gets at least one pixel per
    // CSS pixel.
    pixelRatio_ = std::max(emscripten_get_device_pixel_ratio(), 1.0);
    // 411.4 CSS pixels at a ratio of 2.625 give 1079.9, rounded to 1080. A collapsed canvas
    // measures 0 and is held at 1.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio_)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio_)));
    // Setting a canvas's size clears it even when the size is the same, so an unchanged size
    // returns early.
    if (width == width_ && height == height_) {
        return false;
    }
    width_ = width;
    height_ = height;
    emscripten_set_canvas_element_size(kCanvas, width, height);
    return true;
}

void WebPlatform::PollEvents(std::vector<PlatformEvent>& events) {
    if (FitCanvas()) {
        PlatformEvent resized;
        resized.kind = PlatformEvent::Kind::Resized;
        resized.width = width_;
        resized.height = height_;
        events.push_back(resized);
    }
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

void WebPlatform::PushPointer(PlatformEvent::Kind kind, double cssX, double cssY, int button, std::int64_t finger) {
    PlatformEvent event;
    event.kind = kind;
    event.button = button;
    event.finger = finger;
    // DOM y runs down from the top, the engine's up from the bottom: with height_ 1600 and a ratio
    // of 2, cssY 10 gives 1600 - 20 = 1580.
    event.position = Vector2(static_cast<float>(cssX * pixelRatio_), static_cast<float>(height_ - cssY * pixelRatio_));
    pending_.push_back(event);
}

void WebPlatform::PushKey(PlatformEvent::Kind kind, PlatformKey key) {
    PlatformEvent event;
    event.kind = kind;
    event.key = key;
    pending_.push_back(event);
}

// Reached from blur, visibility and pagehide, so one departure may queue several events and save
// several times.
void WebPlatform::Leave(PlatformEvent::Kind kind) {
    PlatformEvent event;
    event.kind = kind;
    pending_.push_back(event);
    PlayerPrefs::Save();
}

void WebPlatform::SetFullScreen(bool fullScreen) {
    const EMSCRIPTEN_RESULT result =
        fullScreen ? emscripten_request_fullscreen(kCanvas, EM_TRUE) : emscripten_exit_fullscreen();
    // Browsers grant full screen only from a user gesture. Outside one the request is deferred to
    // the next gesture, and it already counts as accepted here.
    if (result == EMSCRIPTEN_RESULT_SUCCESS || result == EMSCRIPTEN_RESULT_DEFERRED) {
        fullScreen_ = fullScreen;
    }
}

double WebPlatform::Seconds() const { return emscripten_get_now() / 1000.0; }

void WebPlatform::RunLoop(const std::function<bool()>& frame, double, const std::function<void()>& finished) {
    // Kept as members because Step calls them on later browser frames. The frame length is
    // ignored: the browser sets the pace.
    frame_ = frame;
    finished_ = finished;
    // Fps 0: on the browser's animation frames. The call does not return (the stack stays).
    emscripten_set_main_loop_arg([](void* platform) { static_cast<WebPlatform*>(platform)->Step(); }, this, 0, EM_TRUE);
}

void WebPlatform::Step() {
    try {
        const bool more = frame_();
        // The page's hook runs once the first frame has returned, even if that was also the last;
        // a frame that throws skips it.
        if (!shownFirstFrame_) {
            shownFirstFrame_ = true;
            EM_ASM(if (Module['firstFrame']) Module['firstFrame'](););
        }
        if (more) {
            return;
        }
        // Cancelled before finished_ runs, so no further frame follows the closing work.
        emscripten_cancel_main_loop();
        if (finished_) {
            finished_();
        }
    } catch (const std::exception& error) {
        // A throwing frame ends the loop without finished_ being called; the error is logged and
        // goes no further.
        emscripten_cancel_main_loop();
        std::cerr << "error: " << error.what() << std::endl;
    }
}

std::unique_ptr<Platform> Platform::OpenWindow(const WindowOptions&) { return std::make_unique<WebPlatform>(); }

}  // namespace Engine
