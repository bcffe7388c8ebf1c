#pragma once
// Where input events come from: the window, a script timeline, a test or a bot. Every frame, in
// the input phase, each added source hands over the events that arrived since the last frame;
// they are applied in order before anything reads the input of that frame.
#include <vector>

#include "engine/platform/PlatformEvent.h"

namespace Engine {

class InputSource {
public:
    InputSource() = default;
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;
    virtual ~InputSource() = default;

    // Appends the events due now. Events of other kinds than pointer, finger and key are ignored.
    virtual void Poll(std::vector<PlatformEvent>& events) = 0;
};

}  // namespace Engine
