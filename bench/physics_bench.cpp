// One physics step of a dogfight-sized scene: 50 kinematic trigger spheres (missiles) moving on a
// circle through 20 static boxes, then 200 ray casts of length 50 against the default layers.
// The engine's physics (transform sync, step, contact tracking, ray casts through the
// components) runs beside the same work done with raw Bullet calls; after the runs it prints the
// time per step of each and the wrapper's overhead.
#include <btBulletDynamicsCommon.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/app/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kMovers = 50;
constexpr int kBoxes = 20;
constexpr int kRays = 200;
constexpr float kRayLength = 50.0f;
constexpr float kCircle = 20.0f;

// Mean seconds per step of the two runs, for the closing line.
double oursSeconds = 0.0;
double rawSeconds = 0.0;

// The place of mover i at step n: on a circle around the origin, each at its own height.
Engine::Vector3 MoverPosition(int i, long step) {
    const float angle = static_cast<float>(i) * 0.1256f + static_cast<float>(step) * 0.01f;
    return {kCircle * std::cos(angle), static_cast<float>(i % 5) - 2.0f, kCircle * std::sin(angle)};
}

Engine::Vector3 BoxPosition(int i) {
    const float angle = static_cast<float>(i) * 0.314f;
    return {kCircle * std::cos(angle), 0.0f, kCircle * std::sin(angle)};
}

// Ray i: from the origin, fanned round the circle and a little up and down.
Engine::Vector3 RayDirection(int i) {
    const float angle = static_cast<float>(i) * 0.0314f;
    return Engine::Vector3(std::cos(angle), 0.05f * static_cast<float>(i % 7 - 3), std::sin(angle)).Normalized();
}

void Ours(benchmark::State& state) {
    using namespace Engine;
    Runtime::Reset();
    std::vector<Transform*> movers;
    for (int i = 0; i < kMovers; ++i) {
        GameObject& missile = GameObject::Create("missile");
        missile.Transform().SetPosition(MoverPosition(i, 0));
        auto& sphere = missile.AddComponent<SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetTrigger(true);
        auto& body = missile.AddComponent<Rigidbody>();
        body.SetKinematic(true);
        body.SetUseGravity(false);
        movers.push_back(&missile.Transform());
    }
    for (int i = 0; i < kBoxes; ++i) {
        GameObject& box = GameObject::Create("box");
        box.Transform().SetPosition(BoxPosition(i));
        box.AddComponent<BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
    }
    PhysicsWorld& physics = PhysicsWorld::Instance();
    long step = 0;
    int hits = 0;
    for (auto _ : state) {
        ++step;
        for (int i = 0; i < kMovers; ++i) {
            movers[static_cast<std::size_t>(i)]->SetPosition(MoverPosition(i, step));
        }
        physics.SimulatePhysics();
        physics.ReportContacts();
        for (int i = 0; i < kRays; ++i) {
            RaycastHit hit;
            hits += Physics::Raycast(Ray(Vector3::Zero(), RayDirection(i)), hit, kRayLength) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    Runtime::Reset();
}

// The same scene in plain Bullet: ghost-like trigger objects moved each step, a step, a walk over
// the manifolds, and closest-hit ray tests.
void RawBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    btSphereShape sphere(0.5f);
    btBoxShape box(btVector3(1.0f, 1.0f, 1.0f));
    std::vector<std::unique_ptr<btRigidBody>> movers;
    std::vector<std::unique_ptr<btCollisionObject>> boxes;
    auto toBullet = [](Engine::Vector3 v) { return btVector3(v.x, v.y, v.z); };
    for (int i = 0; i < kMovers; ++i) {
        auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, &sphere));
        body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        body->setActivationState(DISABLE_DEACTIVATION);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(MoverPosition(i, 0))));
        world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        movers.push_back(std::move(body));
    }
    for (int i = 0; i < kBoxes; ++i) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&box);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(BoxPosition(i))));
        world.addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        boxes.push_back(std::move(object));
    }
    long step = 0;
    int hits = 0;
    int touching = 0;
    for (auto _ : state) {
        ++step;
        for (int i = 0; i < kMovers; ++i) {
            movers[static_cast<std::size_t>(i)]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), toBullet(MoverPosition(i, step))));
        }
        world.stepSimulation(0.02f, 1, 0.02f);
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            touching += dispatcher.getManifoldByIndexInternal(m)->getNumContacts();
        }
        for (int i = 0; i < kRays; ++i) {
            const btVector3 to = toBullet(RayDirection(i) * kRayLength);
            btCollisionWorld::ClosestRayResultCallback callback(btVector3(0.0f, 0.0f, 0.0f), to);
            world.rayTest(btVector3(0.0f, 0.0f, 0.0f), to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    benchmark::DoNotOptimize(touching);
    for (auto& body : movers) {
        world.removeRigidBody(body.get());
    }
    for (auto& object : boxes) {
        world.removeCollisionObject(object.get());
    }
}

// Keeps each benchmark's time per step for the closing summary.
class Summary final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Plain runs, or the median of repetitions when only aggregates are reported.
            const bool usable = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
            if (!usable || run.iterations == 0) {
                continue;
            }
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            (run.benchmark_name().starts_with("Ours") ? oursSeconds : rawSeconds) = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawBullet)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    const Engine::EngineContext context;
    benchmark::Initialize(&argc, argv);
    Summary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (oursSeconds > 0.0 && rawSeconds > 0.0) {
        std::printf(
            "per step (50 kinematic triggers, 20 boxes, 200 rays): ours %.1f us, raw Bullet %.1f us, "
            "wrapper overhead %.1f us (%.0f %%); goal under 500 us\n",
            oursSeconds * 1e6, rawSeconds * 1e6, (oursSeconds - rawSeconds) * 1e6,
            100.0 * (oursSeconds - rawSeconds) / rawSeconds);
    }
    benchmark::Shutdown();
    return 0;
}
