/*
 * Checks that a Rotator turns its object at a set angular velocity, about world axes or its own,
 * and that a changed velocity applies from the next frame on. Both tests load a one-object scene
 * from JSON text, step the runtime and compare the rotation with an expected quaternion by angle.
 */
#include "helper/world/Rotator.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "tests/helper/HelperTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

class RotatorTest : public HelperTest {
protected:
    static World::Rotator& MakeRotator(const char* space) {
        const auto objects = LoadSceneText(std::string(R"({"objects": [{"id": "fan", "rotation": [90, 0, 0],
            "components": [{"type": "Rotator", "fields": {"_rotateVelocity": [0, 45, 0], "_rotateSpace": ")") +
                                           space + R"("}}]}]})");
        return *objects.front()->GetComponent<World::Rotator>();
    }

    // The angle between two rotations in degrees.
    static float AngleBetween(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
};

TEST_F(RotatorTest, SpinsAtItsVelocityAboutTheChosenAxes) {
    struct Case {
        const char* space;
        Quaternion expected;
    };
    const Quaternion start = Quaternion::Euler(90, 0, 0);
    for (const Case& c : {
             // The world turn multiplies on the left, the own-axis turn on the right. With the
             // start pitched 90 degrees the two results differ, so mixing up the spaces fails.
             Case{"World", Quaternion::Euler(0, 90, 0) * start},
             Case{"Self", start * Quaternion::Euler(0, 90, 0)},
         }) {
        SCOPED_TRACE(c.space);
        World::Rotator& rotator = MakeRotator(c.space);
        // 120 frames of 1/60 s make 2 s, and 45 degrees per second then gives the 90 degrees
        // expected above.
        Engine::Runtime::RunFrames(120, 1.0f / 60.0f);
        EXPECT_LT(AngleBetween(rotator.Transform().Rotation(), c.expected), 0.05f);
        Engine::GameObject::DestroyImmediate(rotator.GameObject());
    }
}

TEST_F(RotatorTest, SetVelocityTakesEffectOnTheNextFrame) {
    World::Rotator& rotator = MakeRotator("World");
    rotator.SetVelocity(Vector3::Zero());
    const Quaternion before = rotator.Transform().Rotation();
    Engine::Runtime::RunFrames(30);
    EXPECT_LT(AngleBetween(rotator.Transform().Rotation(), before), 1e-3f);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
