/*
 * Runs the post widget and the leaderboard in a small scene built in code, with no scene file. A
 * fixture creates the objects, writes the widget's serialized fields through SetField, and leaves
 * the objects in the state a designer would have saved. The tests then call the widget's methods
 * and read the results back from the engine objects: active flags, scale, alpha, texture and text.
 * Animated results need RunUntil, which steps frames up to an absolute game time, so the literal
 * times in the flash and punch tests count from a clock at zero. Texture ownership is checked
 * through weak pointers and use counts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/ProceduralSprites.h"
#include "helper/ui/InstagramPost.h"
#include "helper/ui/LeaderboardUI.h"
#include "tests/helper/HelperTestSupport.h"
#include "tests/helper/ui/UITestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::Color;
using Engine::GameObject;

// Holds the scene around one post: the full-screen parts hang directly under the canvas, while the
// picture and the three texts are children of the panel and so vanish and return with it. The raw
// pointers refer to objects created in SetUp and are valid for one test.
class InstagramPostTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Engine::Camera>();
        GameObject& canvas = MakeCanvas();
        backdrop_ = &MakeElement("Backdrop", &canvas);
        backdrop_->AddComponent<Engine::Image>();
        panel_ = &MakeElement("Post Panel", &canvas, {800, 1000});
        GameObject& picture = MakeElement("Picture", panel_, {400, 500});
        picture_ = &picture.AddComponent<Engine::RawImage>();
        flash_ = &MakeElement("Flash", &canvas).AddComponent<Engine::Image>();
        // White with alpha 0: the flash starts invisible, so an alpha above zero in a test can
        // come from nothing but Sipsak.
        flash_->SetColor(Color(1, 1, 1, 0));
        extra_ = &GameObject::Create("Close Button");
        name_ = &MakeElement("Name", panel_).AddComponent<Engine::Text>();
        tag_ = &MakeElement("Tag", panel_).AddComponent<Engine::Text>();
        like_ = &MakeElement("Like", panel_).AddComponent<Engine::Text>();
        // Hidden once their children and components are in place, so every test starts from a
        // hidden post. The post component sits on an object of its own, which stays active and can
        // therefore run Show.
        for (GameObject* hidden : {backdrop_, panel_, extra_}) {
            hidden->SetActive(false);
        }
        GameObject& postObject = GameObject::Create("Post");
        post_ = &postObject.AddComponent<UI::InstagramPost>();
        // SetField compares the value's type with the registered field type exactly, so the Ref
        // wrapper has to be spelled out; a plain Image pointer would fail its type assertion.
        SetField(*post_, "_sipsakImage", Engine::Ref<Engine::Image>(flash_));
        SetField(*post_, "_rawImage", Engine::Ref<Engine::RawImage>(picture_));
        SetField(*post_, "_fader", Engine::Ref<Engine::Image>(backdrop_->GetComponent<Engine::Image>()));
        SetField(*post_, "_postPanel", Engine::Ref<Engine::RectTransform>(RectOf(panel_->Transform())));
        SetField(*post_, "_nameText", Engine::Ref<Engine::Text>(name_));
        SetField(*post_, "_tagText", Engine::Ref<Engine::Text>(tag_));
        SetField(*post_, "_likeText", Engine::Ref<Engine::Text>(like_));
        SetField(*post_, "_otherGOs", std::vector<Engine::Ref<GameObject>>{extra_});
    }
    void TearDown() override {
        // The screen size is a static engine setting that outlives the fixture's objects. Two
        // tests change it, so the default is put back here for whatever runs next.
        Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
        HelperTest::TearDown();
    }

    GameObject* backdrop_ = nullptr;
    GameObject* panel_ = nullptr;
    GameObject* extra_ = nullptr;
    Engine::RawImage* picture_ = nullptr;
    Engine::Image* flash_ = nullptr;
    Engine::Text* name_ = nullptr;
    Engine::Text* tag_ = nullptr;
    Engine::Text* like_ = nullptr;
    UI::InstagramPost* post_ = nullptr;
};

TEST_F(InstagramPostTest, ShowActivatesEverythingAndPunchesHideTakesItAway) {
    EXPECT_TRUE(post_->IsHidden()) << "the designer left the panel inactive";
    EXPECT_EQ(&UI::InstagramPost::Instance(), post_);
    post_->Show();
    EXPECT_FALSE(post_->IsHidden());
    EXPECT_TRUE(backdrop_->ActiveSelf());
    EXPECT_TRUE(extra_->ActiveSelf());
    // A tenth of a second is inside the punch, so Hide is called below with the scale still away
    // from one.
    RunUntil(0.1);
    EXPECT_NE(panel_->Transform().LocalScale(), Engine::Vector3::One()) << "punching";
    post_->Hide();
    EXPECT_TRUE(post_->IsHidden());
    EXPECT_FALSE(backdrop_->ActiveSelf());
    EXPECT_FALSE(extra_->ActiveSelf());
    // No frame runs between Hide and this check: Hide itself has to bring the scale back to one,
    // or the panel would reappear distorted at the next Show.
    EXPECT_EQ(panel_->Transform().LocalScale(), Engine::Vector3::One()) << "the punch completed";
    // The panel is hidden at this point, so the setters must work on inactive objects too.
    post_->UpdateInformation("pilot", "#sky", "12 likes");
    EXPECT_EQ(name_->GetText(), "pilot");
    EXPECT_EQ(tag_->GetText(), "#sky");
    EXPECT_EQ(like_->GetText(), "12 likes");
    post_->SetPictureAnchorPos({10, -20});
    EXPECT_EQ(RectOf(picture_->Transform()).AnchoredPosition(), Engine::Vector2(10, -20));
}

// A 1080 × 2340 screen shown 500 units high is 500 × 1080 / 2340 wide.
TEST_F(InstagramPostTest, TheSnapshotKeepsThePictureHeightAndTheScreensShape) {
    Engine::Screen::SetSize(1080, 2340);
    post_->UpdateInstagramImage();
    // An assertion and not an expectation, because the next lines dereference the texture.
    ASSERT_NE(picture_->GetTexture(), nullptr);
    EXPECT_EQ(picture_->GetTexture()->Width(), 1080);
    EXPECT_EQ(picture_->GetTexture()->Height(), 2340);
    // SetUp made the picture 400 × 500. The height stays at 500 while the width drops from 400 to
    // about 230.77, so the width follows the screen and the height is the fixed side.
    const Engine::Vector2 size = RectOf(picture_->Transform()).SizeDelta();
    EXPECT_FLOAT_EQ(size.y, 500.0f);
    EXPECT_NEAR(size.x, 230.77f, 0.01f);
}

TEST_F(InstagramPostTest, EachSnapshotReleasesTheOneItReplaces) {
    Engine::Screen::SetSize(64, 96);  // small snapshots, many of them
    post_->UpdateInstagramImage();
    // A weak pointer watches the first snapshot without owning it. A shared pointer would keep it
    // alive and make the expiry check below fail.
    std::weak_ptr<Engine::Texture> first = picture_->GetTexture();
    for (int i = 0; i < 1000; ++i) {
        post_->UpdateInstagramImage();
    }
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(picture_->GetTexture().use_count(), 1) << "the picture alone holds the last snapshot";
}

TEST_F(InstagramPostTest, TheFlashFadesInThenOutAndFlashesRunAlongside) {
    post_->Sipsak();
    // One frame past 0.1 s, where the alpha peaks. The tolerance of 0.05 leaves room for a fade
    // that is a frame short of the peak or already a frame beyond it.
    RunUntil(0.1 + kUiFrame);
    EXPECT_NEAR(flash_->GetColor().a, 1.0f, 0.05f);
    RunUntil(0.35);
    EXPECT_GT(flash_->GetColor().a, 0.0f);
    EXPECT_LT(flash_->GetColor().a, 1.0f);
    RunUntil(0.62);
    EXPECT_FLOAT_EQ(flash_->GetColor().a, 0.0f);
}

// Builds a leaderboard from a row template made in code. The template's child order is a contract:
// icon 0, name 1, points 2, since the tests find a row's parts by child index.
class LeaderboardTest : public HelperTest {
protected:
    // A row template outside the scene: icon, name and points texts.
    UI::LeaderboardInstanceUI& MakeRowTemplate() {
        GameObject& row = GameObject::Create("Row");
        GameObject& icon = GameObject::Create("Icon");
        icon.Transform().SetParent(&row.Transform());
        GameObject& name = GameObject::Create("Name");
        name.Transform().SetParent(&row.Transform());
        GameObject& points = GameObject::Create("Points");
        points.Transform().SetParent(&row.Transform());
        auto& pointText = points.AddComponent<Engine::Text>();
        // This colour differs from white and from the highlight colour set below, so a test can
        // tell an untouched row from a highlighted one and from one whose highlight was turned
        // off.
        pointText.SetColor(Color(0.5f, 0.8f, 1, 1));
        auto& rowUI = row.AddComponent<UI::LeaderboardInstanceUI>();
        SetField(rowUI, "_image", Engine::Ref<Engine::Image>(&icon.AddComponent<Engine::Image>()));
        SetField(rowUI, "_nameText", Engine::Ref<Engine::Text>(&name.AddComponent<Engine::Text>()));
        SetField(rowUI, "_pointText", Engine::Ref<Engine::Text>(&pointText));
        SetField(rowUI, "_uniqueTextColor", Color(1, 0.8f, 0, 1));
        row.SetActive(false);
        return rowUI;
    }

    // The board is switched off before the component is added and on again once the count and the
    // template are set. Activation therefore finds both fields filled, and the tests see the rows
    // straight afterwards without stepping a frame.
    UI::LeaderboardUI& MakeBoard(int count) {
        UI::LeaderboardInstanceUI& row = MakeRowTemplate();
        GameObject& board = GameObject::Create("Board");
        board.SetActive(false);
        auto& leaderboard = board.AddComponent<UI::LeaderboardUI>();
        SetField(leaderboard, "_instanceCount", count);
        SetField(leaderboard, "_instancePrefab", Engine::Ref<UI::LeaderboardInstanceUI>(&row));
        board.SetActive(true);
        return leaderboard;
    }

    // Relies on the points object being the third child that MakeRowTemplate attaches; adding or
    // reordering children there breaks this index.
    static const Engine::Text& PointsOf(const UI::LeaderboardInstanceUI& row) {
        return *row.Transform().GetChild(2).GameObject().GetComponent<Engine::Text>();
    }
};

TEST_F(LeaderboardTest, RowsAreMadeInOrderAsChildren) {
    UI::LeaderboardUI& board = MakeBoard(3);
    EXPECT_EQ(board.GetInstanceCount(), 3);
    ASSERT_EQ(board.Transform().ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // Compares addresses, so the row returned for index i must be the very object at child
        // position i, not merely an equal one.
        EXPECT_EQ(&board.Transform().GetChild(i), &board.Row(i).Transform());
    }
    board.SetPoints(1, 1250);
    EXPECT_EQ(PointsOf(board.Row(1)).GetText(), "1250");
    board.SetIcon(0, Engine::ProceduralSprites::Make("badge"));
    EXPECT_NE(board.Row(0).Transform().GetChild(0).GameObject().GetComponent<Engine::Image>()->GetSprite(), nullptr);
    board.SetSiblingIndex(2);
    EXPECT_EQ(board.Row(2).Transform().SiblingIndex(), 2);
}

TEST_F(LeaderboardTest, AHighlightTurnedOffIsWhiteNotTheTemplatesColour) {
    UI::LeaderboardUI& board = MakeBoard(2);
    board.SetUnique(0, true);
    EXPECT_EQ(PointsOf(board.Row(0)).GetColor(), Color(1, 0.8f, 0, 1));
    board.SetUnique(0, false);
    // Turning the highlight off writes white and does not bring back the template's (0.5, 0.8, 1).
    // Row 1 never had its highlight touched and still shows the template's colour.
    EXPECT_EQ(PointsOf(board.Row(0)).GetColor(), Color::White());
    EXPECT_EQ(PointsOf(board.Row(1)).GetColor(), Color(0.5f, 0.8f, 1, 1)) << "the other row is untouched";
}

TEST_F(LeaderboardTest, ABoardOfNoRowsMakesNone) {
    UI::LeaderboardUI& board = MakeBoard(0);
    EXPECT_EQ(board.Transform().ChildCount(), 0);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
