/*
 * Tests which contact callbacks the physics step delivers, to which objects, and in which step.
 * Recorder components write each callback as text into one shared list, and the tests compare that
 * list after running a number of steps. Where both sides of a pair report, the comparison ignores
 * their order. Several tests destroy or disable objects during or after an overlap to pin down
 * what the remaining side still hears.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using ContactTest = PhysicsTest;

// Builds the ending that the recorder puts on its entries, so that expected texts can name the
// step.
std::string At(std::int64_t step) { return "@" + std::to_string(step); }

TEST_F(ContactTest, KinematicTriggerMovedIntoABoxEntersOnceAndExitsOnce) {
    GameObject& box = MakeBox("box", {0.0f, 0.0f, 0.0f});
    box.AddComponent<ContactLog>();
    GameObject& probe = MakeSphere("probe", {5.0f, 0.0f, 0.0f}, 0.5f, true);
    AddKinematicBody(probe);
    probe.AddComponent<ContactLog>();
    RunSteps(2);
    EXPECT_THAT(ContactLog::Entries(), IsEmpty());

    // The box reaches to x = 0.5 and the sphere has radius 0.5, so they touch at 1.0; at 0.8 they
    // overlap by 0.2.
    probe.Transform().SetPosition({0.8f, 0.0f, 0.0f});
    RunSteps(1);
    // The number is read directly after the single step in which the entry is due. The five steps
    // that follow must add nothing while the overlap lasts.
    const std::string enterStep = At(Time::FixedStepCount());
    RunSteps(5);
    EXPECT_THAT(ContactLog::Entries(),
                UnorderedElementsAre("box:TriggerEnter:probe" + enterStep, "probe:TriggerEnter:box" + enterStep));

    // Cleared so that the next comparison sees only what leaving produces.
    ContactLog::Entries().clear();
    probe.Transform().SetPosition({5.0f, 0.0f, 0.0f});
    RunSteps(1);
    const std::string exitStep = At(Time::FixedStepCount());
    RunSteps(3);
    EXPECT_THAT(ContactLog::Entries(),
                UnorderedElementsAre("box:TriggerExit:probe" + exitStep, "probe:TriggerExit:box" + exitStep));
}

TEST_F(ContactTest, TwoKinematicTriggerMissilesBothLearnInTheSameStep) {
    GameObject& first = MakeSphere("first", {-3.0f, 0.0f, 0.0f}, 0.5f, true);
    GameObject& second = MakeSphere("second", {3.0f, 0.0f, 0.0f}, 0.5f, true);
    for (GameObject* missile : {&first, &second}) {
        AddKinematicBody(*missile);
        missile->AddComponent<ContactLog>();
    }
    // Closing in by 0.5 per step from each side: they first overlap after three steps.
    for (int step = 0; step < 6; ++step) {
        first.Transform().Translate({0.5f, 0.0f, 0.0f}, Space::World);
        second.Transform().Translate({-0.5f, 0.0f, 0.0f}, Space::World);
        RunSteps(1);
    }
    // Stops the test here if the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(ContactLog::Entries().size(), 2u);
    // The step is taken from the first entry, so the comparison demands that both sides were told
    // in the same step without fixing which one.
    const std::string step = ContactLog::Entries()[0].substr(ContactLog::Entries()[0].find('@'));
    EXPECT_THAT(ContactLog::Entries(),
                UnorderedElementsAre("first:TriggerEnter:second" + step, "second:TriggerEnter:first" + step));
}

// A pair is reported when at least one side is a trigger and at least one side has a body. The
// four cases remove one condition at a time or spread the two over different objects.
TEST_F(ContactTest, OverlapsNeedATriggerAndABody) {
    struct Case {
        const char* name;
        bool firstTrigger;
        bool firstBody;
        bool secondTrigger;
        bool secondBody;
        bool reported;
    };
    for (const Case& c : {
             Case{"two static triggers", true, false, true, false, false},
             Case{"static trigger, kinematic solid", true, false, false, true, true},
             Case{"kinematic trigger, static solid", true, true, false, false, true},
             Case{"two kinematic solids", false, true, false, true, false},
         }) {
        ContactLog::Entries().clear();
        GameObject& a = MakeSphere("a", {0.0f, 0.0f, 0.0f}, 1.0f, c.firstTrigger);
        GameObject& b = MakeSphere("b", {0.5f, 0.0f, 0.0f}, 1.0f, c.secondTrigger);
        if (c.firstBody) {
            AddKinematicBody(a);
        }
        if (c.secondBody) {
            AddKinematicBody(b);
        }
        // Only the first object records, so a reported pair gives exactly one entry.
        a.AddComponent<ContactLog>();
        RunSteps(2);
        EXPECT_EQ(ContactLog::Entries().size(), c.reported ? 1u : 0u) << c.name;
        Object::DestroyImmediate(a);
        Object::DestroyImmediate(b);
    }
}

// A child collider's trigger contact must reach both its own object and the parent that carries
// the body. The wall has no recorder, so these two entries are all there can be.
TEST_F(ContactTest, ReachesTheBodysObjectForAChildTrigger) {
    GameObject& enemy = GameObject::Create("enemy");
    AddKinematicBody(enemy);
    enemy.AddComponent<ContactLog>();
    GameObject& hitbox = MakeSphere("hitbox", {0.0f, 0.0f, 0.0f}, 1.0f, true);
    hitbox.Transform().SetParent(&enemy.Transform());
    hitbox.AddComponent<ContactLog>();
    MakeBox("wall", {0.5f, 0.0f, 0.0f});
    RunSteps(1);
    EXPECT_THAT(ContactLog::Entries(), UnorderedElementsAre("enemy:TriggerEnter:wall@1", "hitbox:TriggerEnter:wall@1"));
}

TEST_F(ContactTest, NamesTheChildColliderOfABodyThatTouched) {
    GameObject& ship = GameObject::Create("ship");
    AddKinematicBody(ship);
    GameObject& nose = MakeBox("nose", {0.0f, 0.0f, 2.0f});
    GameObject& tail = MakeBox("tail", {0.0f, 0.0f, -2.0f});
    nose.Transform().SetParent(&ship.Transform());
    tail.Transform().SetParent(&ship.Transform());
    // The sphere covers z from -3.8 to -2.2 and the tail from -2.5 to -1.5, so they overlap, while
    // the nose is far away. The entry must name the tail and not the ship that owns the body.
    MakeSphere("mine", {0.0f, 0.0f, -3.0f}, 0.8f, true).AddComponent<ContactLog>();
    RunSteps(1);
    EXPECT_THAT(ContactLog::Entries(), ElementsAre("mine:TriggerEnter:tail@1"));
}

// Destroys, from its trigger callback, whatever the test points it at.
class Destroyer : public Component {
public:
    Ref<Component> component;
    Ref<Engine::GameObject> object;
    void OnTriggerEnter(Collider&) override {
        // Each target is optional; one that was not set is skipped, so a test sets only what it
        // needs.
        if (component) {
            DestroyImmediate(*component);
        }
        if (object) {
            DestroyImmediate(*object);
        }
    }
};

TEST_F(ContactTest, DestroyedReceiversGetNoFurtherCallbacks) {
    GameObject& a = MakeSphere("a", {0.0f, 0.0f, 0.0f}, 1.0f, true);
    AddKinematicBody(a);
    auto& destroyer = a.AddComponent<Destroyer>();
    // The recorder is added after the destroyer, and the expected list depends on the destroyer
    // being called first. It removes the recorder before that component hears of the box, which
    // leaves only the entry from the box's side.
    destroyer.component = a.AddComponent<ContactLog>();
    MakeBox("b", {0.5f, 0.0f, 0.0f}).AddComponent<ContactLog>();
    RunSteps(1);
    EXPECT_THAT(ContactLog::Entries(), ElementsAre("b:TriggerEnter:a@1"));
}

TEST_F(ContactTest, NothingIsReportedAboutAnObjectAfterItsDestruction) {
    // Both pairs start in the same step; the first callback destroys the other side's object.
    GameObject& a = MakeSphere("a", {0.0f, 0.0f, 0.0f}, 1.0f, true);
    AddKinematicBody(a);
    GameObject& b = MakeBox("b", {0.5f, 0.0f, 0.0f});
    b.AddComponent<ContactLog>();
    GameObject& c = MakeBox("c", {-0.5f, 0.0f, 0.0f});
    c.AddComponent<ContactLog>();
    // The destroyed box takes its recorder with it, so the other box must be the only one to
    // report. The sphere has no recorder of its own.
    a.AddComponent<Destroyer>().object = b;
    RunSteps(2);
    EXPECT_THAT(ContactLog::Entries(), ElementsAre("c:TriggerEnter:a@1"));
}

// Disabling, deactivating or destroying one side ends the pair silently; an exit is reported only
// when the colliders move apart. If the collider comes back while still in place, both sides get a
// new enter.
TEST_F(ContactTest, AColliderLeavingWhileItOverlapsATriggerEndsThePairWithoutAnExit) {
    struct Case {
        const char* name;
        // Chooses which side leaves: the zone when true, otherwise the ship.
        bool zoneLeaves;
        void (*leave)(Collider& collider);
        // Undoes the leaving; null when it cannot be undone.
        void (*comeBack)(Collider& collider);
    };
    const Case cases[] = {
        {"the solid's collider is disabled", false, [](Collider& c) { c.SetEnabled(false); },
         [](Collider& c) { c.SetEnabled(true); }},
        {"the trigger's collider is disabled", true, [](Collider& c) { c.SetEnabled(false); },
         [](Collider& c) { c.SetEnabled(true); }},
        {"the solid's object is deactivated", false, [](Collider& c) { c.GameObject().SetActive(false); },
         [](Collider& c) { c.GameObject().SetActive(true); }},
        {"the solid's object is destroyed", false, [](Collider& c) { Object::DestroyImmediate(c.GameObject()); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The passes share one fixture, so each must reset the world itself. This also restarts
        // the step count, on which the fixed "@1" below relies.
        Runtime::Reset();
        ContactLog::Entries().clear();
        GameObject& zone = MakeSphere("zone", {0.0f, 0.0f, 0.0f}, 1.0f, true);
        zone.AddComponent<ContactLog>();
        GameObject& ship = MakeBox("ship", {0.5f, 0.0f, 0.0f});
        AddKinematicBody(ship);
        ship.AddComponent<ContactLog>();
        RunSteps(2);
        ASSERT_THAT(ContactLog::Entries(),
                    UnorderedElementsAre("zone:TriggerEnter:ship@1", "ship:TriggerEnter:zone@1"));

        ContactLog::Entries().clear();
        // Fetched before leaving so that the same collider can be brought back. In the destroy
        // case it goes with its object, and the null comeBack keeps this reference from being used
        // again.
        Collider& leaving = *(c.zoneLeaves ? zone : ship).GetComponent<Collider>();
        c.leave(leaving);
        RunSteps(3);
        EXPECT_THAT(ContactLog::Entries(), IsEmpty()) << "the other side learns of no exit";
        if (c.comeBack != nullptr) {
            c.comeBack(leaving);
            RunSteps(1);
            const std::string step = At(Time::FixedStepCount());
            EXPECT_THAT(ContactLog::Entries(),
                        UnorderedElementsAre("zone:TriggerEnter:ship" + step, "ship:TriggerEnter:zone" + step))
                << "coming back is a new overlap";
        }
    }
}

TEST_F(ContactTest, CollisionReportedOnceWithContactPoints) {
    MakeBox("ground", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}).AddComponent<ContactLog>();
    // The top of the ground is at y = 0 and the underside of the crate at 0.5, so the crate falls
    // half a unit and comes to rest with its centre at 0.5.
    GameObject& crate = MakeBox("crate", {0.0f, 1.0f, 0.0f});
    crate.AddComponent<Rigidbody>();
    auto& log = crate.AddComponent<ContactLog>();
    RunSteps(100);
    // One entry from each side, although the crate stays in contact for many of the 100 steps.
    ASSERT_EQ(ContactLog::Entries().size(), 2u);
    ASSERT_EQ(log.collisions.size(), 1u);
    // The reference points into the recorder's own list, so no more steps may run while it is in
    // use.
    const Collision& landing = log.collisions[0];
    EXPECT_EQ(landing.GameObject().Name(), "ground");
    ASSERT_FALSE(landing.Contacts().empty());
    for (const ContactPoint& point : landing.Contacts()) {
        EXPECT_NEAR(point.point.y, 0.0f, 0.05f);
        EXPECT_NEAR(point.normal.y, 1.0f, 1e-3f) << "points from the ground towards the crate";
        // The collision is told from the receiver's point of view, so its own collider must be the
        // crate's.
        EXPECT_EQ(&point.thisCollider->GameObject(), &crate);
    }
    EXPECT_LT(landing.RelativeVelocity().y, 0.1f);
    EXPECT_NEAR(crate.Transform().Position().y, 0.5f, 0.05f) << "rests on the ground";
}

}  // namespace
}  // namespace Engine::Testing
