#pragma once
// A bot that plays the game by pointer input alone, as a person would: in the dogfight it drags
// the view towards the live enemy nearest the centre of the view (leaving one that a missile is
// already chasing while another is left), in the radar phase it taps every enemy blip it can
// see, and it presses the next button on the win screen and try again on the lose screen. It
// lives on a persistent object for the whole run.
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

    // Seconds a person takes to notice something and press it.
    static constexpr float ReactionSeconds = 0.6f;
    // Seconds after a lock during which its enemy counts as chased by the missile.
    static constexpr float ChaseSeconds = 4.5f;
    // Seconds before a blip that is still listed is tapped again.
    static constexpr float RetapSeconds = 2.5f;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Tapped {
        std::uint64_t blip;
        double at;
    };

    void Fly(const AirCombatManager& director);
    F16Enemy* ChooseTarget(const AirCombatManager& director, Engine::Vector3& aimPoint) const;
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
    std::vector<Tapped> tapped_;
};
