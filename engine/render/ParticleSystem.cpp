/*
 * Simulates particles on the CPU. Each Update moves and ages the live ones, then, while playing,
 * advances a cycle clock that triggers bursts and continuous emission through Emit. Playing
 * governs only emission: after a plain Stop, existing particles live out their time. Positions and
 * velocities are kept in world or object space according to simulationSpace, and WorldPosition
 * converts on reading. Random values come from the system's own generator, so a fixed seed repeats
 * the same sequence of draws.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Engine {

void ParticleSystem::Describe(FieldTable& table) {
    Renderer::Describe(table);
    table.Add("duration", &ParticleSystem::duration, FieldLimit::Between(MinDuration, MaxSeconds))
        .Add("loop", &ParticleSystem::loop)
        .Add("playOnAwake", &ParticleSystem::playOnAwake)
        .Add("startLifetime", &ParticleSystem::startLifetime, FieldLimit::Between(0, MaxSeconds))
        .Add("startSpeed", &ParticleSystem::startSpeed, FieldLimit::Between(-MaxDistance, MaxDistance))
        .Add("startSize", &ParticleSystem::startSize, FieldLimit::Between(0, MaxDistance))
        .Add("startColor", &ParticleSystem::startColor)
        .Add("gravityModifier", &ParticleSystem::gravityModifier, FieldLimit::Between(-1000, 1000))
        .Add("maxParticles", &ParticleSystem::maxParticles, FieldLimit::Between(0, MaxParticles))
        .Add("simulationSpace", &ParticleSystem::simulationSpace)
        .Add("rateOverTime", &ParticleSystem::rateOverTime, FieldLimit::Between(0, MaxRate))
        .Add("burstTimes", &ParticleSystem::burstTimes, FieldLimit::Between(0, MaxSeconds).Elements(MaxBursts))
        .Add("burstCounts", &ParticleSystem::burstCounts, FieldLimit::Between(0, MaxParticles).Elements(MaxBursts))
        .Add("shapeAngle", &ParticleSystem::shapeAngle, FieldLimit::Between(0, 180))
        .Add("shapeRadius", &ParticleSystem::shapeRadius, FieldLimit::Between(0, MaxDistance))
        .Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime, FieldLimit::Between(0, 1000))
        .Add("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart)
        .Add("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd)
        .Add("drag", &ParticleSystem::drag, FieldLimit::Between(0, 1000))
        .Add("seed", &ParticleSystem::seed);
}

void ParticleSystem::Awake() {
    // The generator can never leave a state of 0, so a seed of 0 instead means deriving one from
    // the instance id; the + 1 keeps id 0 from producing 0.
    random_ = seed != 0 ? static_cast<std::uint32_t>(seed)
                        : static_cast<std::uint32_t>(GameObject().InstanceId() * 2654435761u + 1u);
    // Reserving the maximum up front avoids reallocation while particles are being emitted.
    particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() {
    // Calling Play on a running system changes nothing; a stopped one starts a new cycle, with any
    // remaining particles left alone.
    if (!playing_) {
        playing_ = true;
        cycleTime_ = 0.0f;
        emissionCarry_ = 0.0f;
    }
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    // Only as many as there is room for: a burst larger than the room costs no more than the room.
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < std::min(count, room); ++i) {
        EmitOne();
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return simulationSpace == ParticleSimulationSpace::World ? particle.position
                                                             : Transform().TransformPoint(particle.position);
}

float ParticleSystem::NextRandom() {
    // xorshift32: small, fast and the same on every machine.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result lies in 0..1 and never reaches 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

// Takes one draw even when both ends are equal, so the number of draws does not depend on the
// settings.
float ParticleSystem::Between(Vector2 range) { return range.x + (range.y - range.x) * NextRandom(); }

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    // A direction inside the cone around +Z, spread evenly over its cap.
    const float cosMax = std::cos(Mathf::Clamp(shapeAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    // Equal steps of the cosine cut equal areas from a sphere, so drawing the cosine evenly avoids
    // the crowding around the axis that an evenly drawn angle would give. A particle takes six
    // draws in a fixed order, and reordering them changes what a seed produces.
    const float cosTheta = 1.0f - NextRandom() * (1.0f - cosMax);
    // The max guards the square root against a tiny negative value from rounding.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = NextRandom() * 2.0f * Mathf::PI;
    const Vector3 localDirection{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    // The start lies along the flight direction, so particles move straight away from the centre
    // when the speed is positive.
    const Vector3 localStart = localDirection * (shapeRadius * NextRandom());
    Particle particle;
    // The lower bound keeps Simulate from dividing the age by 0.
    particle.lifetime = std::max(1e-3f, Between(startLifetime));
    particle.startSize = Between(startSize);
    const float speed = Between(startSpeed);
    // World particles take the transform once, at birth, and stay behind when the object moves;
    // local ones are stored untransformed and move with it.
    if (simulationSpace == ParticleSimulationSpace::World) {
        particle.position = Transform().TransformPoint(localStart);
        particle.velocity = Transform().TransformDirection(localDirection) * speed;
    } else {
        particle.position = localStart;
        particle.velocity = localDirection * speed;
    }
    particle.size = particle.startSize * sizeOverLifetime.x;
    particle.color = startColor * colorOverLifetimeStart;
    particles_.push_back(particle);
}

// Live particles are stepped before new ones are emitted, so a particle is first seen at age 0, at
// its start position.
void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    Vector3 gravity = Vector3::Down() * (9.81f * gravityModifier);
    if (simulationSpace == ParticleSimulationSpace::Local) {
        // Local velocities need gravity in the same space, or a rotated object would make its
        // particles fall sideways.
        gravity = Transform().InverseTransformDirection(gravity);
    }
    // A drag of 2 over 0.1 seconds keeps 0.8 of the velocity. The floor at 0 stops strong drag or
    // a long frame from reversing it.
    const float keep = std::max(0.0f, 1.0f - drag * seconds);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap, which makes removal cheap but does not keep the
            // order. The index stays put because the particle moved here has not been stepped yet.
            particle = particles_.back();
            particles_.pop_back();
            continue;
        }
        particle.velocity = (particle.velocity + gravity * seconds) * keep;
        particle.position += particle.velocity * seconds;
        const float life = particle.age / particle.lifetime;
        particle.size = particle.startSize * Mathf::Lerp(sizeOverLifetime.x, sizeOverLifetime.y, life);
        particle.color = startColor * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, life);
        ++i;
    }
    if (!playing_) {
        return;
    }
    // A minimum length ensures that each fresh cycle uses up some of the remaining time, so the
    // loop below ends.
    const float cycle = std::max(duration, 1e-3f);
    float remaining = seconds;
    while (remaining > 0.0f && playing_) {
        // A frame is cut at cycle ends: 0.3 seconds from time 0.9 of a 1 second cycle runs as 0.1,
        // then 0.2 in the next cycle.
        const float step = std::min(remaining, cycle - cycleTime_);
        const float from = cycleTime_;
        const float to = cycleTime_ + step;
        // Times and counts pair up by index; entries without a partner are ignored.
        for (std::size_t b = 0; b < burstTimes.size() && b < burstCounts.size(); ++b) {
            // A burst at time 0 fires as the cycle starts; others when the cycle time reaches them.
            if ((burstTimes[b] > from || (from == 0.0f && burstTimes[b] <= 0.0f)) && burstTimes[b] <= to) {
                Emit(burstCounts[b]);
            }
        }
        // Fractions carry over: a rate of 10 with steps of 0.25 gives 2.5, so 2 are emitted and
        // 0.5 is kept, and the next step emits 3. Particles that find no room are dropped, not
        // saved for later.
        emissionCarry_ += rateOverTime * step;
        const int continuous = static_cast<int>(emissionCarry_);
        emissionCarry_ -= static_cast<float>(continuous);
        Emit(continuous);
        cycleTime_ = to;
        remaining -= step;
        if (cycleTime_ >= cycle) {
            if (loop) {
                cycleTime_ = 0.0f;
            } else {
                // This also ends the loop, so time left over after a single cycle emits nothing.
                playing_ = false;
            }
        }
    }
}

}  // namespace Engine
