/*
 * Steps particle systems through time and checks how many particles live, where they are and how
 * they look. MakeSystem hands out a silent system, which a test then starts with Play or feeds
 * directly with Emit, and Simulate advances by a chosen number of seconds. Ranges with two equal
 * ends take the chance out of speed, size and lifetime, so the results can be worked out by hand.
 * One test leaves the stepping to the frame loop instead.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "RenderTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/engine/math/MathMatchers.h"

namespace Engine::Testing {
namespace {

using ParticleSystemTest = RenderTest;

// A system that does nothing unless a test says so.
ParticleSystem& MakeSystem(Vector3 position = {}) {
    GameObject& object = GameObject::Create("Effect");
    object.Transform().SetPosition(position);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    // A new system plays as soon as it is added to an active object, so it is stopped and cleared
    // first. With the rate at zero, a later Play emits only what the test sets up.
    system.Stop(true);
    system.rateOverTime = 0.0f;
    return system;
}

TEST_F(ParticleSystemTest, EmissionCountsFollowRateAndBursts) {
    struct Case {
        const char* what;
        float rate;
        // The two burst lists run in parallel: entry i of each describes the same burst.
        std::vector<float> burstTimes;
        std::vector<int> burstCounts;
        float seconds;
        int expected;
    };
    // The last case adds up as 4 per second for 0.5 s, which is 2, plus bursts of 3 and 5, which
    // makes 10.
    const std::vector<Case> cases = {
        {"rate alone", 10.0f, {}, {}, 1.0f, 10},
        {"burst at the start", 0.0f, {0.0f}, {25}, 0.1f, 25},
        {"burst not yet due", 0.0f, {0.5f}, {25}, 0.4f, 0},
        {"burst due", 0.0f, {0.5f}, {25}, 0.6f, 25},
        {"rate and two bursts", 4.0f, {0.0f, 0.25f}, {3, 5}, 0.5f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem& system = MakeSystem();
        system.rateOverTime = c.rate;
        system.burstTimes = c.burstTimes;
        system.burstCounts = c.burstCounts;
        // Longer than the longest run of 1 s, so no particle dies and the count equals the number
        // emitted.
        system.startLifetime = {10.0f, 10.0f};
        system.Play();
        // Small steps make the emitter carry fractions over: at a rate of 4, a step of 0.05 s is
        // worth only 0.2 of a particle.
        for (int step = 0; step < 10; ++step) {
            system.Simulate(c.seconds / 10.0f);
        }
        EXPECT_EQ(system.ParticleCount(), c.expected);
    }
}

TEST_F(ParticleSystemTest, ALoopingSystemBurstsEveryCycleAndAOneShotStops) {
    ParticleSystem& looping = MakeSystem();
    looping.duration = 1.0f;
    looping.burstTimes = {0.0f};
    looping.burstCounts = {2};
    looping.startLifetime = {100.0f, 100.0f};
    ParticleSystem& once = MakeSystem();
    once.duration = 1.0f;
    once.loop = false;
    once.burstTimes = {0.0f};
    once.burstCounts = {2};
    once.startLifetime = {0.5f, 0.5f};
    looping.Play();
    once.Play();
    // Runs for 2.5 s, ending in the middle of the third cycle, where rounding of the summed steps
    // cannot add or drop a burst.
    for (int step = 0; step < 25; ++step) {
        looping.Simulate(0.1f);
        once.Simulate(0.1f);
    }
    EXPECT_EQ(looping.ParticleCount(), 6);  // cycles starting at 0, 1 and 2 s
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_FALSE(once.IsAlive());  // its two particles died at 0.5 s
}

TEST_F(ParticleSystemTest, ParticlesMoveAgeAndChangeOverTheirLife) {
    ParticleSystem& system = MakeSystem();
    system.shapeAngle = 0.0f;  // straight along +Z
    system.startSpeed = {2.0f, 2.0f};
    system.startLifetime = {1.0f, 1.0f};
    system.startSize = {1.0f, 1.0f};
    system.sizeOverLifetime = {1.0f, 3.0f};
    system.startColor = {1, 0, 0, 1};
    system.colorOverLifetimeEnd = {1, 1, 1, 0};
    system.Emit(1);
    // Half of the 1 s life: 0.5 s at speed 2 moves it 1 along Z, the size factor is midway between
    // 1 and 3, and alpha is midway between 1 and 0. The end colour multiplies the start colour, so
    // red stays red although the end is white.
    system.Simulate(0.5f);
    ASSERT_EQ(system.ParticleCount(), 1);
    const Particle& particle = system.Particles()[0];
    EXPECT_THAT(particle.position, IsNear(Vector3{0, 0, 1}, 1e-5f));
    EXPECT_FLOAT_EQ(particle.size, 2.0f);
    EXPECT_THAT(particle.color, IsNear(Color{1, 0, 0, 0.5f}, 1e-5f));
    // Brings the age to 1.1 s, past the lifetime of 1 s, so the particle is removed.
    system.Simulate(0.6f);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindWhenTheSystemMoves) {
    for (const ParticleSimulationSpace space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
        ParticleSystem& system = MakeSystem({5, 0, 0});
        system.simulationSpace = space;
        system.startSpeed = {0.0f, 0.0f};
        system.Emit(1);
        // The system moves after the particle is out: in world space the particle stays at x = 5,
        // in local space it comes along to 0.
        system.Transform().SetPosition({0, 0, 0});
        const Vector3 expected = space == ParticleSimulationSpace::World ? Vector3{5, 0, 0} : Vector3{0, 0, 0};
        EXPECT_THAT(system.WorldPosition(system.Particles()[0]), IsNear(expected, 1e-5f));
    }
}

TEST_F(ParticleSystemTest, StopKeepsOrClearsTheParticlesAndCapsHold) {
    ParticleSystem& system = MakeSystem();
    system.maxParticles = 3;
    system.startLifetime = {10.0f, 10.0f};
    system.Emit(5);
    EXPECT_EQ(system.ParticleCount(), 3);
    system.Play();
    // A plain Stop ends emission but leaves the three particles living, so the system is stopped
    // and alive at once; Stop(true) removes them too.
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    system.Stop(true);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, PlaysOnAwakeAndRunsWithTheFrameLoop) {
    GameObject& object = GameObject::Create("Smoke");
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.rateOverTime = 60.0f;
    EXPECT_TRUE(system.IsPlaying());
    Runtime::RunFrames(30);
    // 30 frames last half a second, and 60 per second for that long gives 30; the margin allows
    // for rounding in the step at either end.
    EXPECT_NEAR(system.ParticleCount(), 30, 1);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    std::vector<Vector3> runs[2];
    for (auto& positions : runs) {
        // Inactive while set up: it wakes, and seeds its random source, when activated.
        GameObject& object = GameObject::Create("Seeded");
        object.SetActive(false);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.seed = 42;
        system.playOnAwake = false;
        // A wide cone and a range of speeds make the positions depend on random draws, so equal
        // positions show that the draws were equal.
        system.shapeAngle = 90.0f;
        system.startSpeed = {1.0f, 3.0f};
        object.SetActive(true);
        system.Emit(5);
        system.Simulate(0.5f);
        for (const Particle& particle : system.Particles()) {
            positions.push_back(particle.position);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace Engine::Testing
