/*
 * Start puts the jet on its loop, begins the repeating tween that drives PlaceJet, and starts four
 * routines that run side by side. The lock and the missile do not signal each other: each counts
 * its own seconds, so with the header's defaults the missile leaves at 1.0 s, before the ring is
 * full at 1.8 s. The routines read the jet's position from the scene object, not from the loop's
 * formula. They test their references again after a wait, because an object may be gone by then.
 */
#include "DemoDirector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::Vector3;

// The loop the jet flies: a figure of eight ahead of the camera.
const Vector3 kLoopCentre{0.0f, 14.0f, 40.0f};
constexpr float kLoopWidth = 9.0f;
constexpr float kLoopRise = 2.5f;
constexpr float kLoopDepth = 7.0f;
// Where the missile comes from (below and ahead of the camera) and where it bursts (just short of
// the jet, a near miss).
const Vector3 kLaunchPoint{2.0f, -3.0f, -20.0f};
const Vector3 kBurstOffset{0.0f, -1.0f, -4.0f};

// The height runs through two cycles while x and z run through one, which draws the eight. At 45
// degrees the height peaks at 16.5; at 90 it is back at 14, with x at 9.
Vector3 LoopPoint(float radians) {
    return kLoopCentre + Vector3(kLoopWidth * std::sin(radians), kLoopRise * std::sin(2.0f * radians),
                                 kLoopDepth * std::cos(radians));
}

// The derivative of LoopPoint, term by term, so a change to one needs the same change in the other
// or the nose leaves the path. Sine and cosine are never zero together, so the result can be
// normalized.
Vector3 LoopHeading(float radians) {
    return Vector3(kLoopWidth * std::cos(radians), 2.0f * kLoopRise * std::cos(2.0f * radians),
                   -kLoopDepth * std::sin(radians));
}

Vector3 Bezier(Vector3 a, Vector3 control, Vector3 b, float t) {
    const float u = 1.0f - t;
    return a * (u * u) + control * (2.0f * u * t) + b * (t * t);
}

}  // namespace

void DemoDirector::Describe(Engine::FieldTable& fields) {
    fields.Add("jet", &DemoDirector::jet)
        .Add("missile", &DemoDirector::missile)
        .Add("explosion", &DemoDirector::explosion)
        .Add("reticle", &DemoDirector::reticle)
        .Add("lockRing", &DemoDirector::lockRing)
        .Add("lockedLabel", &DemoDirector::lockedLabel)
        .Add("launchSound", &DemoDirector::launchSound)
        .Add("explosionSound", &DemoDirector::explosionSound)
        .Add("loopSeconds", &DemoDirector::loopSeconds)
        .Add("lockSeconds", &DemoDirector::lockSeconds)
        .Add("launchAt", &DemoDirector::launchAt)
        .Add("flightSeconds", &DemoDirector::flightSeconds);
}

ENGINE_REGISTER_COMPONENT(DemoDirector)

void DemoDirector::Start() {
    if (jet) {
        // Gives the jet its first pose before the tween's first step and sets loopDegrees_ to 0,
        // where the tween starts.
        PlaceJet(0.0f);
        // 0 and 360 degrees give the same pose, so a restart shows no jump, and the linear ease
        // keeps the jet from slowing at the seam.
        Engine::Tweens::To([this] { return loopDegrees_; }, [this](float degrees) { PlaceJet(degrees); }, 360.0f,
                           loopSeconds)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1)
            .SetTarget(*this);
    }
    StartRoutine(TrackJet());
    StartRoutine(Lock());
    StartRoutine(FlyMissile());
    StartRoutine(Report());
}

void DemoDirector::PlaceJet(float degrees) {
    // Stored even when the jet is gone, because the tween reads its current value back from here.
    loopDegrees_ = degrees;
    if (!jet) return;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vector3 at = LoopPoint(radians);
    const Vector3 heading = LoopHeading(radians).Normalized();
    // Bank towards the inside of the turn: lean the up vector to the loop's centre line.
    const Vector3 inward = Vector3(kLoopCentre.x - at.x, 0.0f, 0.0f).Normalized();
    // Inward has length 1 however far out the jet is, so the lean is about 35 degrees (the arc
    // tangent of 0.7). At x = 9 the up vector is about (-0.57, 0.82, 0).
    const Vector3 up = (Vector3::Up() + inward * 0.7f).Normalized();
    jet->Transform().SetPositionAndRotation(at, Engine::Quaternion::LookRotation(heading, up));
}

Engine::Routine DemoDirector::TrackJet() {
    // Keeps the reticle over the jet on the screen.
    for (;;) {
        // The wait comes first so that each continue below still gives up the frame; otherwise the
        // loop would spin without returning.
        co_await Engine::NextFrame{};
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!jet || !reticle || camera == nullptr) continue;
        auto* rect = reticle->GetComponent<Engine::RectTransform>();
        const Engine::Canvas* canvas = reticle->GetComponentInParent<Engine::Canvas>();
        if (rect == nullptr || canvas == nullptr) continue;
        const Vector3 screen = camera->WorldToScreenPoint(jet->Transform().Position());
        const float scale = canvas->ScaleFactor();
        // A point behind the camera has no usable screen position, and the scale is a divisor
        // below. The reticle then stays where it was.
        if (screen.z <= 0.0f || scale <= 0.0f) continue;
        // Moves the origin from the screen's corner to its centre, then turns pixels into canvas
        // units: x = 1200 on a 1920 pixel wide screen at scale 2 gives (1200 - 960) / 2 = 120.
        rect->SetAnchoredPosition({(screen.x - 0.5f * static_cast<float>(camera->PixelWidth())) / scale,
                                   (screen.y - 0.5f * static_cast<float>(camera->PixelHeight())) / scale});
    }
}

Engine::Routine DemoDirector::Lock() {
    if (!lockRing) co_return;
    lockRing->SetFillAmount(0.0f);
    Engine::Debug::Log("locking on");
    co_await Engine::Tweens::FillAmount(*lockRing, 1.0f, lockSeconds).SetEase(Engine::Ease::Linear);
    // The ring may have been destroyed while the fill was running.
    if (!lockRing) co_return;
    lockRing->SetColor(Engine::Color(1.0f, 0.23f, 0.19f, 1.0f));
    if (reticle) {
        Engine::Tweens::PunchScale(reticle->Transform(), Vector3(0.25f, 0.25f, 0.0f), 0.4f, 6);
    }
    if (lockedLabel) {
        lockedLabel->SetActive(true);
    }
    Engine::Debug::Log("target locked");
}

Engine::Routine DemoDirector::FlyMissile() {
    co_await Engine::Seconds(launchAt);
    if (!missile || !jet) co_return;
    // Placed before it is activated, so that it does not show at its old position first.
    missile->Transform().SetPosition(kLaunchPoint);
    missile->SetActive(true);
    if (launchSound) launchSound->Play();
    Engine::Debug::Log("missile launched");

    // A curve that climbs from the launch point and closes in on where the jet is now.
    const Vector3 control = kLaunchPoint + Vector3(0.0f, 14.0f, 30.0f);
    Vector3 at = kLaunchPoint;
    // The last step is clamped to t = 1. A flight time of zero or less skips the loop, and the
    // burst happens at the launch point.
    for (float flown = 0.0f; flown < flightSeconds;) {
        co_await Engine::NextFrame{};
        if (!missile || !jet) co_return;
        flown += Engine::Time::DeltaTime();
        const float t = std::min(flown / flightSeconds, 1.0f);
        // Squaring t makes the missile start slowly and speed up: halfway through the time it has
        // reached only 0.25 on the curve. The end point is taken afresh each frame, so the last
        // step meets the burst offset wherever the jet has flown.
        const Vector3 next = Bezier(kLaunchPoint, control, jet->Transform().Position() + kBurstOffset, t * t);
        // A step of 0.001 units or less gives no dependable direction to look along, so the pose
        // is kept.
        if ((next - at).SqrMagnitude() > 1e-6f) {
            missile->Transform().SetPositionAndRotation(next, Engine::Quaternion::LookRotation(next - at));
        }
        at = next;
    }
    Explode(at);
}

void DemoDirector::Explode(Vector3 at) {
    if (explosion) {
        explosion->Transform().SetPosition(at);
        for (auto* particles : explosion->GetComponentsInChildren<Engine::ParticleSystem>()) {
            particles->Play();
        }
    }
    if (explosionSound) explosionSound->Play();
    if (missile) {
        // The trail stays behind and fades out while the missile is gone.
        for (auto* trail : missile->GetComponentsInChildren<Engine::ParticleSystem>()) {
            // Detached before the missile is destroyed, since children go with their parent. The
            // 1.5 seconds leave the smoke already in the air time to fade.
            trail->Transform().SetParent(nullptr);
            trail->Stop();
            Destroy(trail->GameObject(), 1.5f);
        }
        Destroy(*missile);
    }
    Engine::Debug::Log(fmt::format("explosion at ({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z));
}

Engine::Routine DemoDirector::Report() {
    for (;;) {
        co_await Engine::Seconds(0.5f);
        if (jet) {
            const Vector3 at = jet->Transform().Position();
            Engine::Debug::Log(fmt::format("{} at ({:.2f}, {:.2f}, {:.2f})", jet->Name(), at.x, at.y, at.z));
        }
        // Lock sets the fill to 0 at the start and the tween brings it to 1, so these lines end
        // once the ring is full.
        if (lockRing && lockRing->FillAmount() < 1.0f) {
            Engine::Debug::Log(fmt::format("lock {:.0f}%", lockRing->FillAmount() * 100.0f));
        }
    }
}
