/*
 * Hands over queued events in Push order, appended after whatever the caller's list already holds,
 * then empties the queue so that each is delivered once.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "base/Exceptions.h"

namespace Engine {

HeadlessPlatform::HeadlessPlatform(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw Base::ArgumentOutOfRangeException("The headless screen size must be positive.", "width");
    }
}

void HeadlessPlatform::PollEvents(std::vector<PlatformEvent>& events) {
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace Engine
