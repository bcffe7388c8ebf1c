/*
 * Runs frames until one returns false, sleeping off what each leaves of its time: with
 * frameSeconds 0.016, a frame taking 0.010 sleeps 0.006, and a slower one sleeps not at all.
 */
#include "engine/platform/Platform.h"

#include <chrono>
#include <thread>

namespace Engine {

void Platform::RunLoop(const std::function<bool()>& frame, double frameSeconds, const std::function<void()>& finished) {
    for (;;) {
        const double start = Seconds();
        if (!frame()) {
            break;
        }
        const double spent = Seconds() - start;
        if (spent < frameSeconds) {
            std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds - spent));
        }
    }
    if (finished) {
        finished();
    }
}

}  // namespace Engine
