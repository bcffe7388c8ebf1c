#pragma once
// Emits, moves and draws camera-facing particles: continuous emission (particles per second) and
// bursts at set times of each cycle, a lifetime, speed and size drawn from ranges, a start colour,
// size and colour changing over each particle's life, gravity, play and stop, and simulation in
// world space (particles stay where they were emitted when the system moves) or in the object's
// space. Particles leave from the object's position in a cone around its +Z (an angle of 180
// sends them every way). Its own seeded random source keeps runs repeatable.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class ParticleSimulationSpace { Local, World };

struct Particle {
    // In world space, or in the object's space when simulating locally.
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    // The size and colour the particle shows now.
    float size = 1.0f;
    Color color;
};

class ParticleSystem final : public Renderer {
public:
    static void Describe(FieldTable& table);

    RendererKind Kind() const override { return RendererKind::Particles; }

    // Starts (or resumes) emitting from the start of a cycle when it was stopped.
    void Play();
    // Stops emitting; the particles in flight live out their lives unless clear is set.
    void Stop(bool clear = false);
    void Clear();
    // Emits count particles at once (even when stopped).
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> Particles() const { return particles_; }
    // The particle's position in world space.
    Vector3 WorldPosition(const Particle& particle) const;
    // Seconds into the current cycle.
    float CycleTime() const { return cycleTime_; }

    // Advances the simulation by seconds (Update does this with the frame's game time).
    void Simulate(float seconds);

    // The bounds of the designer-set values. A cycle of at least MinDuration runs a bounded number
    // of times per frame; MaxParticles alive particles take about 6 MB.
    static constexpr double MinDuration = 0.01;
    static constexpr double MaxSeconds = 3600;
    static constexpr double MaxDistance = 1e6;
    static constexpr int MaxParticles = 100000;
    static constexpr double MaxRate = 100000;
    static constexpr std::size_t MaxBursts = 64;

    // Designer-set values.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    Vector2 startLifetime = {5.0f, 5.0f};  // min, max seconds
    Vector2 startSpeed = {5.0f, 5.0f};     // min, max units per second
    Vector2 startSize = {1.0f, 1.0f};      // min, max world units
    Color startColor = Color::White();
    float gravityModifier = 0.0f;  // times 9.81 units/s^2 downwards
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    float rateOverTime = 10.0f;
    std::vector<float> burstTimes;
    std::vector<int> burstCounts;
    float shapeAngle = 25.0f;                       // degrees of the emission cone's half angle
    float shapeRadius = 0.0f;                       // particles start within this distance of the centre
    Vector2 sizeOverLifetime = {1.0f, 1.0f};        // size factor at birth and at death
    Color colorOverLifetimeStart = Color::White();  // colour factor at birth
    Color colorOverLifetimeEnd = Color::White();    // colour factor at death
    float drag = 0.0f;                              // fraction of velocity lost per second
    int seed = 0;                                   // 0: derived from the object's creation order

protected:
    void Awake() override;
    void Update() override;

private:
    float NextRandom();
    float Between(Vector2 range);
    void EmitOne();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float emissionCarry_ = 0.0f;
    std::uint32_t random_ = 0;
};

}  // namespace Engine
