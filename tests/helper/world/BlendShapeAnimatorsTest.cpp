/*
 * Checks eyelid blinking and named shape tweens by reading blend shape weights off a character
 * head. MakeFace builds one object that carries the renderer, the blinking component and the face
 * animator, so both write to the same mesh. Tests then step frames and look up weights by shape
 * name. Weights run from 0 for open towards 100 for closed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "../HelperTestSupport.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "helper/GameUtility.h"
#include "helper/world/BSFaceAnimator.h"

namespace Vesk::Helper::Testing {
namespace {

using ::testing::IsEmpty;

// The engine's character head (eyelid shapes "EyeClose_L" and "EyeClose_R") with a blinking
// component over the given names and a face animator.
class BlendShapeAnimatorsTest : public HelperTest {
protected:
    // eyeNames is JSON array text pasted straight into the scene, so "[]" gives a blinker with no
    // shapes. Doubled braces are literal ones for fmt.
    void MakeFace(const std::string& eyeNames) {
        const std::vector<Engine::GameObject*> objects = LoadSceneText(fmt::format(R"({{"objects": [
            {{"id": "face", "components": [{{"type": "SkinnedMeshRenderer", "fields": {{"mesh": "CharacterHead"}}}},
              {{"type": "BlinkEyeAnimationBlendShape", "fields": {{"_skinnedMeshRenderer": {{"ref": "face"}},
                "_eyeBSNames": {}}}}}, {{"type": "BSFaceAnimator"}}]}}
        ]}})",
                                                                                   eyeNames));
        face_ = objects[0]->GetComponent<Engine::SkinnedMeshRenderer>();
        animator_ = objects[0]->GetComponent<World::BSFaceAnimator>();
    }
    float Weight(const char* name) const {
        return face_->GetBlendShapeWeight(GameUtility::GetBSIndexByName(*face_, name));
    }

    Engine::SkinnedMeshRenderer* face_ = nullptr;
    World::BSFaceAnimator* animator_ = nullptr;
};

TEST_F(BlendShapeAnimatorsTest, BlinksApproachButNeverReachClosedAtTheDefaultSpeed) {
    MakeFace(R"(["EyeClose_L", "EyeClose_R"])");
    float highest = 0.0f;
    int blinks = 0;
    bool closing = false;
    double firstBlinkAt = -1.0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Engine::Runtime::Step();
        const float left = Weight("EyeClose_L");
        ASSERT_EQ(left, Weight("EyeClose_R")) << "every eyelid takes the same weight";
        highest = std::max(highest, left);
        // Two thresholds count each blink once: a rise above 10 counts it, and only a fall below 1
        // allows the next. A weight going 12, 60, 8, 12 is still one blink.
        if (left > 10.0f && !closing) {
            closing = true;
            ++blinks;
            if (firstBlinkAt < 0.0) firstBlinkAt = Engine::Time::GameTimeAsDouble();
        } else if (left < 1.0f) {
            closing = false;
        }
    }
    // An exponential approach gives 1 - e^(-5 * 0.3), about 0.78, so the peak should be near 78
    // and these limits leave room for frame steps.
    EXPECT_GT(highest, 70.0f);
    EXPECT_LT(highest, 90.0f) << "0.3 s at rate 5 closes about four fifths of the way";
    EXPECT_GE(firstBlinkAt, 1.0);
    EXPECT_LE(firstBlinkAt, 3.4);
    EXPECT_GE(blinks, 3);
    EXPECT_LE(blinks, 12);
}

TEST_F(BlendShapeAnimatorsTest, ANameTheMeshLacksSetsNothingLogsNothingAndSparesTheOthers) {
    // Capturing starts before the scene loads, so a message logged while loading would be caught
    // too.
    Engine::LogCapture log;
    MakeFace(R"(["NoSuchShape", "EyeClose_R"])");
    float highest = 0.0f;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        Engine::Runtime::Step();
        highest = std::max(highest, Weight("EyeClose_R"));
        ASSERT_EQ(Weight("EyeClose_L"), 0.0f);
    }
    EXPECT_GT(highest, 70.0f) << "the named shape that exists still blinks";
    EXPECT_EQ(face_->GetBlendShapeWeight(-1), 0.0f);
    // The count is one past the last valid index; like -1, it reads as 0.
    EXPECT_EQ(face_->GetBlendShapeWeight(face_->SharedMesh()->BlendShapeCount()), 0.0f);
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(BlendShapeAnimatorsTest, MoveBSValueToTweensOnlyTheNamedShape) {
    // With no eye names the blinker moves nothing, so any weight seen here comes from the tween.
    MakeFace("[]");
    Engine::Runtime::Step();
    Engine::LogCapture log;
    animator_->MoveBSValueTo("EyeClose_R", 60.0f, 1.0f);
    animator_->MoveBSValueTo("NoSuchShape", 80.0f, 0.5f);
    Engine::Runtime::RunSeconds(0.5);
    EXPECT_GT(Weight("EyeClose_R"), 20.0f);
    EXPECT_LT(Weight("EyeClose_R"), 60.0f);
    // This brings the total to 1.1 s, just past the 1 s tween, so the weight must rest exactly on
    // its target.
    Engine::Runtime::RunSeconds(0.6);
    EXPECT_FLOAT_EQ(Weight("EyeClose_R"), 60.0f);
    EXPECT_EQ(Weight("EyeClose_L"), 0.0f);
    EXPECT_THAT(log.Entries(), IsEmpty());
}

}  // namespace
}  // namespace Vesk::Helper::Testing
