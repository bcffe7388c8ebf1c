/*
 * Checks the arithmetic and the bookkeeping of the transform hierarchy. The fixture puts a child
 * under a parent that is moved, turned and scaled; the tests convert positions, directions and
 * scales between local and world values, move the child between parents, reorder siblings and
 * watch the change counts. Many expected numbers are worked out from the parent's placement in
 * SetUp, so changing it means working them out again.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Prefab.h"

namespace Engine::Testing {
namespace {

// Turning a vector rounds in floating point, so results are compared within this margin instead of
// exactly.
constexpr float Tolerance = 1e-5f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_TRUE(ApproxEqual(actual, expected, Tolerance))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

class TransformTest : public CoreTest {
protected:
    // parent at (1, 0, 0), turned 90 degrees about Y (Forward becomes Right), scaled by 2.
    void SetUp() override {
        CoreTest::SetUp();
        parent = &GameObject::Create("parent").Transform();
        child = &GameObject::Create("child").Transform();
        parent->SetPosition({1, 0, 0});
        parent->SetRotation(Quaternion::Euler(0, 90, 0));
        parent->SetLocalScale({2, 2, 2});
        // false keeps the child's local values, so its local zero now lies at the parent's origin,
        // (1, 0, 0) in the world.
        child->SetParent(parent, false);
    }
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_F(TransformTest, WorldValuesComposeDownTheHierarchy) {
    struct Case {
        Vector3 localPosition;
        Vector3 worldPosition;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}},
        {{0, 0, 1}, {3, 0, 0}},
        {{1, 0, 0}, {1, 0, -2}},
        {{0, 1, 0}, {1, 2, 0}},
    };
    // Local (0, 0, 1), for example, is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by (1,
    // 0, 0) to (3, 0, 0).
    for (const Case& test : cases) {
        child->SetLocalPosition(test.localPosition);
        ExpectNear(child->Position(), test.worldPosition);
        ExpectNear(parent->TransformPoint(test.localPosition), test.worldPosition);
        ExpectNear(parent->InverseTransformPoint(test.worldPosition), test.localPosition);
    }
    ExpectNear(child->Forward(), Vector3::Right());
    ExpectNear(child->LossyScale(), {2, 2, 2});
    // A direction is turned but not scaled, so its length stays 1; TransformVector below scales as
    // well, which gives 2.
    ExpectNear(parent->TransformDirection(Vector3::Forward()), Vector3::Right());
    ExpectNear(parent->InverseTransformDirection(Vector3::Right()), Vector3::Forward());
    ExpectNear(parent->TransformVector(Vector3::Forward()), {2, 0, 0});
}

TEST_F(TransformTest, SettingWorldValuesUnderAParent) {
    child->SetPosition({1, 0, 4});
    ExpectNear(child->Position(), {1, 0, 4});
    // The offset from the parent is (0, 0, 4); undoing the turn gives (-4, 0, 0) and undoing the
    // scale (-2, 0, 0).
    ExpectNear(child->LocalPosition(), {-2, 0, 0});
    child->SetRotation(Quaternion::Identity());
    EXPECT_TRUE(ApproxEqual(child->Rotation(), Quaternion::Identity(), Tolerance));
    // The local rotation has to cancel the parent's 90 degrees, and -90 is reported as 270.
    ExpectNear(child->LocalEulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPlacement) {
    child->SetLocalPosition({0, 0, 1});
    // true keeps the world placement, so the parent's scale of 2 moves into the child's local
    // scale; reattaching below brings it back to 1.
    child->SetParent(nullptr, true);
    ExpectNear(child->Position(), {3, 0, 0});
    ExpectNear(child->Forward(), Vector3::Right());
    ExpectNear(child->LocalScale(), {2, 2, 2});

    child->SetParent(parent, true);
    ExpectNear(child->LocalPosition(), {0, 0, 1});
    ExpectNear(child->LocalScale(), {1, 1, 1});

    child->SetParent(nullptr, false);
    ExpectNear(child->Position(), {0, 0, 1});
}

TEST_F(TransformTest, ChildrenKeepSiblingOrder) {
    Transform& second = GameObject::Create("second").Transform();
    Transform& third = GameObject::Create("third").Transform();
    second.SetParent(parent);
    third.SetParent(parent);
    GameObject::Create("leaf").Transform().SetParent(&third);
    ASSERT_EQ(parent->ChildCount(), 3);
    EXPECT_EQ(&parent->GetChild(2), &third);

    // The order goes from child, second, third to third, child, second; SetAsLastSibling then
    // makes it third, second, child.
    third.SetSiblingIndex(0);
    EXPECT_EQ(&parent->GetChild(0), &third);
    EXPECT_EQ(&parent->GetChild(1), child);
    child->SetAsLastSibling();
    EXPECT_EQ(&parent->GetChild(2), child);
    EXPECT_EQ(child->SiblingIndex(), 2);
    EXPECT_THROW(parent->GetChild(3), Base::ArgumentOutOfRangeException);

    EXPECT_EQ(parent->Find("second"), &second);
    EXPECT_EQ(parent->Find("third/leaf")->Name(), "leaf");
    EXPECT_EQ(parent->Find("leaf"), nullptr) << "Find looks at children, not deeper";
    EXPECT_EQ(parent->Find("third/none"), nullptr);
}

TEST_F(TransformTest, RejectsParentsThatWouldBreakTheHierarchy) {
    // The first call would close a loop and the second make the parent its own parent. Below, a
    // prefab's object and a scene object cannot be joined in either direction.
    EXPECT_THROW(parent->SetParent(child), Base::ArgumentException);
    EXPECT_THROW(parent->SetParent(parent), Base::ArgumentException);
    Prefab prefab("template");
    EXPECT_THROW(child->SetParent(&prefab.Root().Transform()), Base::ArgumentException);
    EXPECT_THROW(prefab.Root().Transform().SetParent(child), Base::ArgumentException);
    EXPECT_EQ(child->Parent(), parent);
}

TEST_F(TransformTest, ChangeCountGrowsWithEveryMoveOfItselfOrAnAncestor) {
    const auto start = child->ChangeCount();
    (void)child->Position();
    EXPECT_EQ(child->ChangeCount(), start) << "reading changes nothing";
    parent->SetPosition({5, 0, 0});
    const auto afterParentMove = child->ChangeCount();
    EXPECT_GT(afterParentMove, start);
    // The child's position is not read between the two moves, so a count that grew just once per
    // read would fail here.
    parent->SetPosition({6, 0, 0});
    EXPECT_GT(child->ChangeCount(), afterParentMove) << "every move counts, read or not";
    const auto parentCount = parent->ChangeCount();
    child->SetLocalPosition({0, 1, 0});
    EXPECT_EQ(parent->ChangeCount(), parentCount) << "a child's move leaves the parent alone";
}

TEST_F(TransformTest, LookAtRotateAndTranslate) {
    Transform& object = GameObject::Create("mover").Transform();
    object.LookAt(Vector3(0, 0, -5));
    ExpectNear(object.Forward(), Vector3::Back());

    object.SetRotation(Quaternion::Identity());
    object.Rotate(Vector3(0, 90, 0));
    ExpectNear(object.Forward(), Vector3::Right());
    // Without a space argument the move follows the object's own axes; its forward is world right,
    // hence (1, 0, 0).
    object.Translate(Vector3::Forward());
    ExpectNear(object.Position(), {1, 0, 0});
    object.Translate(Vector3::Forward(), Space::World);
    ExpectNear(object.Position(), {1, 0, 1});
    object.Rotate(Vector3::Up(), -90.0f, Space::World);
    ExpectNear(object.Forward(), Vector3::Forward());
}

}  // namespace
}  // namespace Engine::Testing
