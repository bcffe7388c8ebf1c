/*
 * Merges two streams of input into one recording. The input queue's observer passes each batch of
 * window events to RecordFrame, while Poll forwards the scripted source and records what it added.
 * Both stamp their events with the current frame count and game time. The observer captures this
 * object, so the destructor has to clear it before the object goes away.
 */
#include "engine/app/SessionRecorder.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

// 36,000 entries, ten minutes at 60 frames a second; a longer session makes the vector grow.
constexpr std::size_t kFrameTimesReserved = 60 * 60 * 10;

}  // namespace

SessionRecorder::SessionRecorder(SessionRecording header, InputSource* scripted, bool keepFrameTimes)
    : recording_(std::move(header)), scripted_(scripted), keepFrameTimes_(keepFrameTimes) {
    recording_.frames = 0;
    recording_.deltas.clear();
    if (keepFrameTimes_) recording_.deltas.reserve(kFrameTimesReserved);
    Input::AddSource(*this);
    InputSystem::Instance().SetQueueObserver([this](std::vector<PlatformEvent>& queued) { RecordFrame(queued); });
}

SessionRecorder::~SessionRecorder() {
    InputSystem::Instance().SetQueueObserver({});
    Input::RemoveSource(*this);
}

void SessionRecorder::RecordFrame(std::vector<PlatformEvent>& queued) {
    // Counted together with the delta, so that the list is as long as the frame count, which
    // FromJson demands.
    ++recording_.frames;
    if (keepFrameTimes_) recording_.deltas.push_back(Time::UnscaledDeltaTime());
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    for (PlatformEvent& event : queued) {
        // Writes to the queued event itself, not to a copy: on a screen 1080 wide, x = 1100
        // becomes 1080 both in the queue and in the recording.
        event.position = Vector2(std::clamp(event.position.x, 0.0f, width), std::clamp(event.position.y, 0.0f, height));
        recording_.AddEvent(Time::FrameCount(), Time::GameTimeAsDouble(), event);
    }
}

void SessionRecorder::Poll(std::vector<PlatformEvent>& events) {
    if (scripted_ == nullptr) return;
    // Events before this index came from elsewhere. With 3 before the call and 5 after it, only 3
    // and 4 are recorded here.
    const std::size_t first = events.size();
    scripted_->Poll(events);
    for (std::size_t i = first; i < events.size(); ++i) {
        recording_.AddEvent(Time::FrameCount(), Time::GameTimeAsDouble(), events[i]);
    }
}

void SessionRecorder::Write(const std::filesystem::path& file) const { recording_.Write(file); }

}  // namespace Engine
