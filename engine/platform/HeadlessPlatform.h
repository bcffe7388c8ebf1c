#pragma once
// The platform of headless runs: no window, no GL, no events; a fixed size; the clock reads
// the seconds the caller advances, so that runs repeat exactly.
#include "engine/platform/Platform.h"

namespace Engine {

class HeadlessPlatform final : public Platform {
public:
    // Throws Base::ArgumentOutOfRangeException unless both are positive.
    HeadlessPlatform(int width, int height);

    bool HasGl() const override { return false; }
    void PollEvents(std::vector<PlatformEvent>& events) override;
    void Present() override {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
    bool FullScreen() const override { return fullScreen_; }
    double Seconds() const override { return seconds_; }

    // Queues an event for the next PollEvents (scripted input, tests).
    void Push(const PlatformEvent& event) { pending_.push_back(event); }
    void AdvanceClock(double seconds) { seconds_ += seconds; }

private:
    int width_;
    int height_;
    bool fullScreen_ = false;
    double seconds_ = 0.0;
    std::vector<PlatformEvent> pending_;
};

}  // namespace Engine
