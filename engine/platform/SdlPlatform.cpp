/*
 * Opens an SDL window with a GL context, trying desktop GL before GL ES, and serves it through the
 * Platform interface. Handles keeps the window, the context and the event translator. The
 * constructor must succeed before the other methods run, since they use the window unchecked.
 * Polling drains SDL's queue through the translator, which is given the new sizes when the window
 * changes size.
 */
#include "engine/platform/SdlPlatform.h"

#include <epoxy/gl.h>

#include <SDL.h>

#include "base/Exceptions.h"
#include "engine/platform/SdlEventTranslator.h"

namespace Engine {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw Base::InvalidOperationException(what + ": " + SDL_GetError()); }

// SDL needs these attributes before the window is created, so this runs ahead of each attempt; the
// reset keeps the desktop request out of the ES one.
void RequestContext(bool es) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

struct SdlPlatform::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SdlEventTranslator translator;
};

SdlPlatform::SdlPlatform(const WindowOptions& options) : handles_(std::make_unique<Handles>()) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail("SDL could not start its video");
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    for (const bool es : {false, true}) {
        if (options.glEsOnly && !es) {
            continue;
        }
        RequestContext(es);
        handles_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            options.width, options.height, flags);
        if (handles_->window == nullptr) {
            continue;
        }
        handles_->context = SDL_GL_CreateContext(handles_->window);
        if (handles_->context != nullptr) {
            // Creating the context also made it current, which glGetString needs.
            contextDescription_ = std::string(es ? "GL ES 3.0" : "GL 3.3 core") + " (" +
                                  reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ")";
            break;
        }
        // The window was made for the refused profile, so the next attempt needs a new one.
        SDL_DestroyWindow(handles_->window);
        handles_->window = nullptr;
    }
    if (handles_->context == nullptr) {
        // The error text is copied first because shutting SDL down may replace it. The destructor
        // does not run when a constructor throws, so SDL is shut down here.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw Base::InvalidOperationException("No GL 3.3 or GL ES 3.0 context: " + error);
    }
    fullScreen_ = options.fullScreen;
    // Under Xvfb the swap interval cannot be set; the loop then runs unpaced.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    UpdateTranslatorSizes();
}

void SdlPlatform::UpdateTranslatorSizes() {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(handles_->window, &windowWidth, &windowHeight);
    // On a high-density screen a window of 540 x 960 units may have 1080 x 1920 pixels, so the
    // translator gets both sizes.
    handles_->translator.SetSizes(windowWidth, windowHeight, Width(), Height());
}

SdlPlatform::~SdlPlatform() {
    // Reverse order of creation: the context goes before its window, and both before SDL's video.
    SDL_GL_DeleteContext(handles_->context);
    SDL_DestroyWindow(handles_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The sizes are updated first so that this event and later ones are translated with the
        // new size.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            UpdateTranslatorSizes();
        }
        handles_->translator.Translate(event, events);
    }
}

void SdlPlatform::Present() { SDL_GL_SwapWindow(handles_->window); }

int SdlPlatform::Width() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handles_->window, &width, &height);
    return width;
}

int SdlPlatform::Height() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handles_->window, &width, &height);
    return height;
}

void SdlPlatform::SetFullScreen(bool fullScreen) {
    // SDL returns 0 on success; after a failure fullScreen_ keeps the state the window still has.
    if (SDL_SetWindowFullscreen(handles_->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullScreen_ = fullScreen;
    }
}

double SdlPlatform::Seconds() const {
    // The counter's start is arbitrary, so only differences between two calls mean anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

std::unique_ptr<Platform> Platform::OpenWindow(const WindowOptions& options) {
    return std::make_unique<SdlPlatform>(options);
}

}  // namespace Engine
