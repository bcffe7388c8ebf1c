/*
 * Pins down what Object::Instantiate does with a prefab: the copy has the same tree and field
 * values, is independent of its template, and is awake while the template sleeps. The fixture
 * builds one template whose root component holds many kinds of field, with references that lead
 * both into the tree and out to the scene. Copying is driven by each component's static Describe,
 * so a member left out of it returns to its initializer in the clone. References into the template
 * are redirected to the matching parts of the clone before Awake runs, and the others are kept.
 * The tests clone the same template and compare clone and template by value or by address.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Calm is the default in Pilot and the template sets Angry, so a field that was not copied is
// visible.
enum class Mood { Calm, Angry };

// Wing is not passed to ENGINE_REGISTER_COMPONENT. Its Describe is enough for span to reach the
// clone.
class Wing : public Component {
public:
    // The template uses spans of 4.0 and 0.5, never this default, so a clone that shows 1.0 has
    // lost its value.
    float span = 1.0f;
    static void Describe(FieldTable& fields) { fields.Add("span", &Wing::span); }
};

// One field of every supported kind, plus one the designer does not set.
class Pilot : public Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    double precise = 0.0;
    std::string callSign;
    Mood mood = Mood::Calm;
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Quaternion turn = Quaternion::Identity();
    Color tint;
    // Members named inside point at parts of the template and must be redirected in a clone. Those
    // named outside point at a scene object and must keep their target.
    Ref<Engine::GameObject> insideObject;
    Ref<Engine::GameObject> outsideObject;
    Ref<Wing> insideWing;
    Ref<Wing> outsideWing;
    // Declared as the base type but filled with a Wing, so redirection has to work from the
    // referenced component and not from the declared type.
    Ref<Component> insideAsBase;
    std::vector<Ref<Wing>> wings;
    std::vector<Ref<Engine::GameObject>> objects;
    std::vector<float> numbers;
    // Deliberately absent from Describe. The template sets it to 5 and the clone must show 0.
    int runtimeOnly = 0;

    // What the references named when Awake ran.
    std::string insideNameAtAwake;

    // Only members added here are copied. The strings are the keys for lookups by name, and one
    // test expects exactly 19 entries, so a new field means changing that count as well.
    static void Describe(FieldTable& fields) {
        fields.Add("flag", &Pilot::flag)
            .Add("count", &Pilot::count)
            .Add("speed", &Pilot::speed)
            .Add("precise", &Pilot::precise)
            .Add("callSign", &Pilot::callSign)
            .Add("mood", &Pilot::mood)
            .Add("v2", &Pilot::v2)
            .Add("v3", &Pilot::v3)
            .Add("v4", &Pilot::v4)
            .Add("turn", &Pilot::turn)
            .Add("tint", &Pilot::tint)
            .Add("insideObject", &Pilot::insideObject)
            .Add("outsideObject", &Pilot::outsideObject)
            .Add("insideWing", &Pilot::insideWing)
            .Add("outsideWing", &Pilot::outsideWing)
            .Add("insideAsBase", &Pilot::insideAsBase)
            .Add("wings", &Pilot::wings)
            .Add("objects", &Pilot::objects)
            .Add("numbers", &Pilot::numbers);
    }

protected:
    // Climbs from the referenced object to its root and stores the root's name, which tells which
    // tree the reference led into at that moment: "Jet(Clone)" after redirection, "Jet" if Awake
    // ran too early. A reference that names nothing is skipped.
    void Awake() override {
        if (insideObject) {
            insideNameAtAwake = insideObject->Transform().Root().Name();
        }
    }
};

// Makes the type available to ComponentRegistry::Find under the name "Pilot", which the last test
// of this fixture relies on.
ENGINE_REGISTER_COMPONENT(Pilot)

// A component without registered fields.
class Marker : public Component {
public:
    // Has no Describe entry, so the 99 set on the template is not carried over and a clone starts
    // at 7 again.
    int value = 7;
};

// The pointers below name parts of the template and of the scene object, never parts of a clone.
// The tests use them as the expected side of address comparisons.
class InstantiateTest : public CoreTest {
protected:
    // Jet (Pilot) -> Body (Wing, Marker) -> Tip (Wing, inactive), plus a scene object "Outside".
    void SetUp() override {
        CoreTest::SetUp();
        outside = &GameObject::Create("Outside");
        outsideWing = &outside->AddComponent<Wing>();

        GameObject& root = jet.Root();
        root.SetTag("Player");
        root.SetLayer(5);
        root.Transform().SetLocalPosition({1, 2, 3});
        GameObject& body = jet.CreateChild(root, "Body");
        body.Transform().SetLocalScale({2, 2, 2});
        bodyWing = &body.AddComponent<Wing>();
        bodyWing->span = 4.0f;
        body.AddComponent<Marker>().value = 99;
        tip = &jet.CreateChild(body, "Tip");
        // Switched off before its Wing is added. The clone of Tip must come out inactive too, and
        // still receive its span.
        tip->SetActive(false);
        tipWing = &tip->AddComponent<Wing>();
        tipWing->span = 0.5f;

        // Filled last, because its references need Tip, both template wings and the scene object
        // to exist.
        pilot = &root.AddComponent<Pilot>();
        pilot->flag = true;
        pilot->count = 42;
        pilot->speed = 1.5f;
        pilot->precise = 2.25;
        pilot->callSign = "Maverick";
        pilot->mood = Mood::Angry;
        pilot->v2 = {1, 2};
        pilot->v3 = {3, 4, 5};
        pilot->v4 = {6, 7, 8, 9};
        pilot->turn = Quaternion::Euler(0, 90, 0);
        pilot->tint = Color(0.1f, 0.2f, 0.3f, 0.4f);
        pilot->insideObject = tip;
        pilot->outsideObject = outside;
        pilot->insideWing = tipWing;
        pilot->outsideWing = outsideWing;
        pilot->insideAsBase = Ref<Component>(bodyWing);
        // One entry inside the tree and one outside, so each element has to be decided separately.
        pilot->wings = {bodyWing, outsideWing};
        // The null entry must survive as an empty third element and not be dropped, which would
        // shorten the list to two.
        pilot->objects = {&body, outside, nullptr};
        pilot->numbers = {1.0f, 2.0f};
        pilot->runtimeOnly = 5;
    }

    Prefab jet{"Jet"};
    GameObject* outside = nullptr;
    Wing* outsideWing = nullptr;
    Wing* bodyWing = nullptr;
    Wing* tipWing = nullptr;
    GameObject* tip = nullptr;
    Pilot* pilot = nullptr;
};

TEST_F(InstantiateTest, CopiesTheHierarchyAndEveryRegisteredField) {
    GameObject& clone = Object::Instantiate(jet.Root());
    EXPECT_EQ(clone.Name(), "Jet(Clone)");
    EXPECT_EQ(clone.Tag(), "Player");
    EXPECT_EQ(clone.Layer(), 5);
    EXPECT_FALSE(clone.IsAsset());
    // The clone has no parent, so its world position equals the local position set on the
    // template.
    EXPECT_EQ(clone.Transform().Position(), Vector3(1, 2, 3));
    ASSERT_EQ(clone.Transform().ChildCount(), 1);
    GameObject& body = clone.Transform().GetChild(0).GameObject();
    EXPECT_EQ(body.Name(), "Body");
    EXPECT_EQ(body.Transform().LocalScale(), Vector3(2, 2, 2));
    ASSERT_EQ(body.Transform().ChildCount(), 1);
    GameObject& cloneTip = body.Transform().GetChild(0).GameObject();
    EXPECT_EQ(cloneTip.Name(), "Tip");
    EXPECT_FALSE(cloneTip.ActiveSelf());

    // Checked as a pointer before it is dereferenced, so a missing component ends the test with a
    // failure and not with a crash.
    const Pilot* clonedPilot = clone.GetComponent<Pilot>();
    ASSERT_NE(clonedPilot, nullptr);
    const Pilot& copy = *clonedPilot;
    EXPECT_TRUE(copy.flag);
    EXPECT_EQ(copy.count, 42);
    EXPECT_EQ(copy.speed, 1.5f);
    EXPECT_EQ(copy.precise, 2.25);
    EXPECT_EQ(copy.callSign, "Maverick");
    EXPECT_EQ(copy.mood, Mood::Angry);
    EXPECT_EQ(copy.v2, Vector2(1, 2));
    EXPECT_EQ(copy.v3, Vector3(3, 4, 5));
    EXPECT_EQ(copy.v4, Vector4(6, 7, 8, 9));
    // Compared with the template's own value, because the quaternion is computed from angles and
    // has no handy literal.
    EXPECT_EQ(copy.turn, pilot->turn);
    EXPECT_EQ(copy.tint, pilot->tint);
    EXPECT_THAT(copy.numbers, ElementsAre(1.0f, 2.0f));
    EXPECT_EQ(copy.runtimeOnly, 0) << "fields that are not registered keep their defaults";
    EXPECT_EQ(body.GetComponent<Wing>()->span, 4.0f);
    EXPECT_EQ(cloneTip.GetComponent<Wing>()->span, 0.5f);
    ASSERT_NE(body.GetComponent<Marker>(), nullptr) << "components without fields are cloned too";
    EXPECT_EQ(body.GetComponent<Marker>()->value, 7);
}

// Compares addresses, not values: a reference that still led into the template would name an
// object with equal contents and pass a comparison by value.
TEST_F(InstantiateTest, RemapsInsideReferencesAndKeepsOutsideOnes) {
    GameObject& clone = Object::Instantiate(jet.Root());
    const Pilot* clonedPilot = clone.GetComponent<Pilot>();
    ASSERT_NE(clonedPilot, nullptr);
    const Pilot& copy = *clonedPilot;
    GameObject& body = clone.Transform().GetChild(0).GameObject();
    GameObject& cloneTip = body.Transform().GetChild(0).GameObject();

    EXPECT_EQ(copy.insideObject.Get(), &cloneTip);
    EXPECT_EQ(copy.insideWing.Get(), cloneTip.GetComponent<Wing>());
    // The wing on Body, not the one on Tip, so redirecting to just any Wing of the clone would
    // fail here.
    EXPECT_EQ(copy.insideAsBase.Get(), body.GetComponent<Wing>());
    EXPECT_EQ(copy.outsideObject.Get(), outside);
    EXPECT_EQ(copy.outsideWing.Get(), outsideWing);
    ASSERT_EQ(copy.wings.size(), 2u);
    EXPECT_EQ(copy.wings[0].Get(), body.GetComponent<Wing>());
    EXPECT_EQ(copy.wings[1].Get(), outsideWing);
    ASSERT_EQ(copy.objects.size(), 3u);
    EXPECT_EQ(copy.objects[0].Get(), &body);
    EXPECT_EQ(copy.objects[1].Get(), outside);
    EXPECT_FALSE(copy.objects[2]);
    EXPECT_EQ(copy.insideNameAtAwake, "Jet(Clone)") << "the clone wakes only once its references are remapped";
}

TEST_F(InstantiateTest, LeavesTheTemplateUnchangedAndAsleep) {
    // Set before AddComponent so that the recorder added next uses this label. The clone's
    // recorder reports under it as well.
    Recorder::nextLabel = "template";
    jet.Root().AddComponent<Recorder>();
    GameObject& clone = Object::Instantiate(jet.Root());
    Pilot* clonedPilot = clone.GetComponent<Pilot>();
    Wing* clonedWing = clone.Transform().GetChild(0).GetComponent<Wing>();
    ASSERT_NE(clonedPilot, nullptr);
    ASSERT_NE(clonedWing, nullptr);
    // Changes the clone so that any state still shared with the template shows up in the
    // comparisons below.
    clonedPilot->count = 1;
    clonedWing->span = 100.0f;
    Runtime::Step();

    EXPECT_EQ(jet.Root().Name(), "Jet");
    EXPECT_EQ(pilot->count, 42);
    EXPECT_EQ(bodyWing->span, 4.0f);
    EXPECT_EQ(pilot->insideObject.Get(), tip);
    EXPECT_EQ(pilot->wings[0].Get(), bodyWing);
    // Template and clone share the label, so a template that ran too would add further entries.
    // FixedUpdate is missing because the first frame is too early for a physics step.
    EXPECT_THAT(EventsOf("template:"), ElementsAre("template:Awake", "template:OnEnable", "template:Start",
                                                   "template:Update", "template:LateUpdate"))
        << "only the clone's recorder runs";
    EXPECT_EQ(Object::FindObjectsOfType<Pilot>().size(), 1u) << "templates are not found";
}

TEST_F(InstantiateTest, PlacesTheCloneUnderAParentOrAtAPosition) {
    GameObject& holder = GameObject::Create("Holder");
    holder.Transform().SetPosition({10, 0, 0});

    GameObject& child = Object::Instantiate(jet.Root(), holder.Transform());
    EXPECT_EQ(child.Transform().Parent(), &holder.Transform());
    // Under a parent the template's position is kept as the local one, so the world position is 10
    // + 1 = 11 on x.
    EXPECT_EQ(child.Transform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(child.Transform().Position(), Vector3(11, 2, 3));

    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    // This overload replaces the template's position (1, 2, 3) and rotation, and leaves the clone
    // without a parent.
    GameObject& placed = Object::Instantiate(jet.Root(), Vector3(0, 5, 0), turn);
    EXPECT_EQ(placed.Transform().Parent(), nullptr);
    EXPECT_EQ(placed.Transform().Position(), Vector3(0, 5, 0));
    EXPECT_TRUE(ApproxEqual(placed.Transform().Rotation(), turn));
}

// The component sits on Body, so Body is where copying starts: it becomes the clone's root and
// takes the "(Clone)" suffix, and its child Tip comes along.
TEST_F(InstantiateTest, InstantiatingAComponentReturnsTheClonesComponent) {
    Wing& copy = Object::Instantiate(*bodyWing);
    EXPECT_NE(&copy, bodyWing);
    EXPECT_EQ(copy.Name(), "Body(Clone)");
    EXPECT_EQ(copy.span, 4.0f);
    EXPECT_EQ(copy.Transform().GetChild(0).Name(), "Tip");
}

TEST_F(InstantiateTest, RegisteredTypesAreFoundByNameWithTheirFields) {
    const ComponentType* type = ComponentRegistry::Find("Pilot");
    ASSERT_NE(type, nullptr);
    // Lookup by name and lookup by type must give the same object, not two equal descriptions.
    EXPECT_EQ(type, &ComponentType::Of<Pilot>());
    EXPECT_EQ(type->Name(), "Pilot");
    ASSERT_NE(type->Fields().Find("callSign"), nullptr);
    EXPECT_EQ(type->Fields().Find("runtimeOnly"), nullptr);
    EXPECT_EQ(type->Fields().Fields().size(), 19u);
    // The defaults come from a Pilot that holds its initializers, so count is 0 here although the
    // template has 42.
    EXPECT_EQ(static_cast<const Pilot&>(type->Defaults()).count, 0);
    // Marker has a type name without the registration macro, and having no Describe gives it an
    // empty table.
    EXPECT_EQ(ComponentType::Of<Marker>().Name(), "Marker");
    EXPECT_TRUE(ComponentType::Of<Marker>().Fields().Fields().empty());
}

}  // namespace
}  // namespace Engine::Testing
