#pragma once
// A bot that plays the game by pointer input alone, as a person would: in the dogfight it drags
// the view towards the live enemy nearest the centre of the view (staying on it through the lock
// sequence, then leaving it to the missile while another enemy is left), in the radar phase it
// taps every enemy blip it can see, and it presses the next button on the win screen and try
// again on the lose screen. It lives on a persistent object for the whole run.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/PlayScreen.h"

class AirCombatManager;
class F16Enemy;

class AutoPilot : public Engine::Component {
public:
    static void Describe(Engine::FieldTable&) {}

    // Seconds a person looks at a result screen (the badge fills) before pressing its button.
    static constexpr float ButtonDelaySeconds = 1.5f;
    // Seconds after a lock sequence during which its enemy counts as chased by the missile.
    static constexpr float ChaseSeconds = 2.5f;
    // Seconds a person takes to react to a blip, and before a blip still listed is tapped again.
    static constexpr float BlipReactionSeconds = 0.4f;
    static constexpr float RetapSeconds = 2.5f;

protected:
    void Awake() override;
    void Update() override;

private:
    // A blip seen on the radar: when it was first seen and last tapped (negative: never).
    struct SeenBlip {
        std::uint64_t blip;
        double seenAt;
        double tappedAt;
    };

    void Fly(const AirCombatManager& director);
    // The live enemy nearest the centre of the view, one that no missile chases first.
    F16Enemy* ChooseTarget(const AirCombatManager& director) const;
    void DragTowards(Engine::Vector3 aimPoint);
    void TapBlips();
    void PressButton(Engine::GameObject& button);
    void Release();
    // Starts a tap (released on the next frame); false while one is under way.
    bool Tap(Engine::Vector2 point);

    std::unique_ptr<Engine::ProgrammaticInput> input_;
    PlayScreen screen_;
    bool held_ = false;
    bool tapping_ = false;
    Engine::Vector2 finger_;
    Engine::Vector2 tapPoint_;
    // When a button or a blip was first seen, for the reaction time.
    double buttonSeenAt_ = -1.0;
    bool buttonPressed_ = false;
    bool wasLocked_ = false;
    Engine::Ref<F16Enemy> target_;
    Engine::Ref<F16Enemy> chased_;
    double chasedUntil_ = 0.0;
    std::vector<SeenBlip> seen_;
};
