#pragma once
// Runs one level of the air-combat game: builds the level template, opens the screen, spawns the
// dogfight enemies and shows the hand prompt; at the last kill runs the radar phase (camera
// tilt and zoom, incoming missiles after their delays) up to the win or lose sequence; the next
// and try-again buttons reload the game scene behind the fader.
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "helper/LocalSingleton.h"

class AirCombatLevel;

class AirCombatManager : public Vesk::Helper::LocalSingleton<AirCombatManager> {
public:
    static void Describe(Engine::FieldTable& fields);

    // An enemy of the dogfight phase is down; the last one starts the radar phase.
    void OnEnemyDown();
    void StartFirstHandTutorial();
    Engine::Routine FirstHandTutorial();
    // Ends the hand prompt if it runs (touch aiming calls it on every drag).
    void StopFirstHandTutorial();
    Engine::Routine RadarProcess();
    bool IsRadarPhaseStarted() const { return _radarPhaseStarted; }
    // Records the failure; the caller or the radar loop acts on it.
    void Fail();
    bool IsFailed() const { return _failed; }
    void Win();
    void Lose();
    void OnTryAgainButtonClick();
    void OnNextButtonClick();
    Engine::Routine FinishScene();
    bool IsPassingScene() const { return _passingScene; }
    int EnemiesDown() const { return _enemyDown; }
    AirCombatLevel* CurrentLevel() const { return _currentLevel.Get(); }

    // The HUD canvas; the main camera renders it once the level is built.
    Engine::Ref<Engine::Canvas> Canvas;
    // The tutorial hand, with a ScaleAnimationLoop; shared with the radar's tutorial.
    Engine::Ref<Engine::Image> HandImage;
    // Radar-phase prompt, shown and hidden by the radar's blips.
    Engine::Ref<Engine::GameObject> TapToEnemiesGO;
    // Dogfight-phase prompt shown with the hand.
    Engine::Ref<Engine::GameObject> AimAtEnemiesGO;

protected:
    void Start() override;
    void Update() override;

private:
    // Builds the level and opens it.
    Engine::Routine OpenLevel();
    void LaunchDeveloperMissile();
    // Lifts the camera one unit and frees it from the view rig, keeping where it is.
    static void DetachCamera(Engine::Transform& camera);

    Engine::Ref<Engine::GameObject> _crosshairGO;
    // Its parent object is the badge panel.
    Engine::Ref<Engine::Image> _rozetImage;
    Engine::Ref<Engine::GameObject> _winGO;
    Engine::Ref<Engine::GameObject> _loseGO;
    Engine::Ref<Engine::AudioSource> _flyAudio;

    bool _passingScene = false;
    bool _failed = false;
    int _enemyDown = 0;
    bool _radarPhaseStarted = false;
    // The win or the lose sequence has run.
    bool _levelEnded = false;
    Engine::Ref<AirCombatLevel> _currentLevel;
    Engine::RoutineHandle _firstHandCo;
};
