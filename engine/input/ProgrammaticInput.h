#pragma once
// Input made by code (tests, the bot): each call queues an event that the next frame's input
// phase applies, in call order. Adds itself to the input sources while it exists.
#include <cstdint>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine {

class ProgrammaticInput final : public InputSource {
public:
    ProgrammaticInput();
    ~ProgrammaticInput() override;

    // Mouse buttons (0 left, 1 right, 2 middle) at screen points.
    void PointerDown(Vector2 position, int button = 0);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position, int button = 0);
    // Press and release in one frame.
    void Tap(Vector2 position);
    // Fingers by any id the caller chooses.
    void FingerDown(std::int64_t finger, Vector2 position);
    void FingerMove(std::int64_t finger, Vector2 position);
    void FingerUp(std::int64_t finger, Vector2 position);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);

    void Poll(std::vector<PlatformEvent>& events) override;

private:
    void Queue(PlatformEvent::Kind kind, Vector2 position, int button = 0, std::int64_t finger = 0);

    std::vector<PlatformEvent> queued_;
};

}  // namespace Engine
