/*
 * Plays messages and questions through a dialogue manager and checks timing, panel scales, answers
 * and what remains after a hide. SetUp builds both views by hand and links them to the manager
 * through their serialized fields. The manager's routines run on a separate runner, which stamps
 * the game time at which each one ends, and tests step frames until that stamp appears. A usual
 * cycle is show, click, hide, and a later cycle reuses the same views, so state left by one show
 * can affect the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "helper/ui/dialogue/DialogueChoice.h"
#include "helper/ui/dialogue/DialogueManager.h"
#include "helper/ui/dialogue/DialogueQuestion.h"
#include "helper/ui/dialogue/DialogueRaw.h"
#include "tests/helper/HelperTestSupport.h"
#include "tests/helper/ui/UITestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using UI::Dialogue::DialogueChoice;
using UI::Dialogue::DialogueManager;
using UI::Dialogue::DialogueQuestion;
using UI::Dialogue::DialogueRaw;

// Marks a routine that has not ended. Game time is not negative, so no real stamp equals it, and
// exact comparison works because the value is only assigned, not computed.
constexpr double kNever = -1.0;

// A dialogue canvas as a designer lays it out: a message view (panel, text, arrow) and a question
// view (panel, text, three choices whose index is their place), both inactive, and the manager.
class DialogueTest : public HelperTest {
protected:
    // Each view is switched off before its component is added, and the manager is switched on only
    // after its references are set. Whatever a component does on activation therefore finds its
    // fields filled in. Keep that order when adding fields.
    void SetUp() override {
        HelperTest::SetUp();
        GameObject& canvas = MakeCanvas();

        rawObject_ = &MakeElement("Message View", &canvas);
        rawObject_->SetActive(false);
        rawPanel_ = &MakeElement("Message Panel", rawObject_, {900, 500});
        // The scale has to be in place before the first show, since the tests expect the panels to
        // return to exactly this value.
        rawPanel_->Transform().SetLocalScale(kPanelScale);
        Engine::Text& rawText = MakeElement("Message Text", rawPanel_).AddComponent<Engine::Text>();
        arrow_ = &MakeElement("Arrow", rawPanel_);
        arrow_->AddComponent<Engine::Button>();
        raw_ = &rawObject_->AddComponent<DialogueRaw>();
        SetField(*raw_, "_contentText", Engine::Ref<Engine::Text>(&rawText));
        SetField(*raw_, "_dialoguePanel", Engine::Ref<Engine::RectTransform>(RectOf(rawPanel_->Transform())));
        SetField(*raw_, "_arrowButton", Engine::Ref<Engine::Button>(arrow_->GetComponent<Engine::Button>()));

        questionObject_ = &MakeElement("Question View", &canvas);
        questionObject_->SetActive(false);
        questionPanel_ = &MakeElement("Question Panel", questionObject_, {900, 400});
        questionPanel_->Transform().SetLocalScale(kPanelScale);
        Engine::Text& questionText = MakeElement("Question Text", questionPanel_).AddComponent<Engine::Text>();
        std::vector<Engine::Ref<DialogueChoice>> choices;
        // The loop counter is at once the choice's index, its place in the view's list and its
        // place in choices_ and labels_. The tests rely on these agreeing, for example when
        // choices_[2] is clicked and index 2 is expected.
        for (int i = 0; i < 3; ++i) {
            GameObject& choiceObject = MakeElement("Choice " + std::to_string(i), questionObject_, {800, 120});
            choiceObject.SetActive(false);
            Engine::Text& label = MakeElement("Label", &choiceObject).AddComponent<Engine::Text>();
            // A visible placeholder, so a label that no show has written cannot pass for one that
            // was given text.
            label.SetText("unset");
            auto& choice = choiceObject.AddComponent<DialogueChoice>();
            SetField(choice, "_choicePanel", Engine::Ref<Engine::RectTransform>(RectOf(choiceObject.Transform())));
            SetField(choice, "_choiceText", Engine::Ref<Engine::Text>(&label));
            SetField(choice, "_choiceIndex", i);
            choices.emplace_back(&choice);
            choices_.push_back(&choice);
            labels_.push_back(&label);
        }
        question_ = &questionObject_->AddComponent<DialogueQuestion>();
        SetField(*question_, "_contentText", Engine::Ref<Engine::Text>(&questionText));
        SetField(*question_, "_questionPanel", Engine::Ref<Engine::RectTransform>(RectOf(questionPanel_->Transform())));
        SetField(*question_, "_choices", choices);

        GameObject& managerObject = GameObject::Create("Dialogue Manager");
        managerObject.SetActive(false);
        manager_ = &managerObject.AddComponent<DialogueManager>();
        SetField(*manager_, "_rawDialogue", Engine::Ref<DialogueRaw>(raw_));
        SetField(*manager_, "_questionDialogue", Engine::Ref<DialogueQuestion>(question_));
        managerObject.SetActive(true);
        runner_ = &GameObject::Create("runner").AddComponent<RoutineRunner>();
    }

    double Now() const { return Engine::Time::GameTimeAsDouble(); }
    // Starts a routine of the manager on the runner; the time it ended lands in endedAt.
    void Run(Engine::Routine routine, double& endedAt) {
        // The reset comes before the start because a routine can end inside StartRoutine, without
        // a frame; resetting afterwards would wipe its stamp. The routine writes through the
        // reference, so the variable must outlive it.
        endedAt = kNever;
        runner_->StartRoutine(AwaitAndStamp(std::move(routine), endedAt));
    }
    // Runs frames until the flag is set (at most `limit` seconds).
    static void RunUntilSet(const double& endedAt, double limit = 5.0) {
        // Returns at once if the stamp is already there. When the limit runs out the stamp is
        // still kNever, so callers have to check it themselves.
        const double stop = Engine::Time::GameTimeAsDouble() + limit;
        while (endedAt == kNever && Engine::Time::GameTimeAsDouble() < stop) {
            Engine::Runtime::Step(kUiFrame);
        }
    }
    // Starts the show and steps frames until it has ended, so the panel is at full size on return.
    // The fatal assertion needs a void function and leaves only this helper.
    void ShowRawAndWait(const std::string& text) {
        double shown = kNever;
        Run(manager_->ShowRaw(text), shown);
        RunUntilSet(shown);
        ASSERT_NE(shown, kNever);
    }
    // Returns when the show routine ends, which is before the choices have finished growing. Tests
    // that need them at full size run further frames.
    void ShowQuestionAndWait(std::vector<std::string> choices, int correct = 1) {
        double shown = kNever;
        Run(manager_->ShowQuestion("Which?", correct, std::move(choices)), shown);
        RunUntilSet(shown);
        ASSERT_NE(shown, kNever);
    }
    void HideAndWait() {
        double hidden = kNever;
        Run(manager_->HideCurrentDialogue(), hidden);
        RunUntilSet(hidden);
        ASSERT_NE(hidden, kNever);
    }

    // The three axes differ from each other, and x and y differ from 1, so a panel reset to a
    // plain unit scale would fail the comparisons.
    static constexpr Vector3 kPanelScale{1.25f, 0.75f, 1.0f};

    GameObject* rawObject_ = nullptr;
    GameObject* rawPanel_ = nullptr;
    GameObject* arrow_ = nullptr;
    GameObject* questionObject_ = nullptr;
    GameObject* questionPanel_ = nullptr;
    DialogueRaw* raw_ = nullptr;
    DialogueQuestion* question_ = nullptr;
    std::vector<DialogueChoice*> choices_;
    std::vector<Engine::Text*> labels_;
    DialogueManager* manager_ = nullptr;
    RoutineRunner* runner_ = nullptr;
};

// Shown, waited for, hidden: a message answered during its grow-in still ends its wait only
// after the show, one frame later; the hide shrinks it in half the show time and switches both
// views off.
TEST_F(DialogueTest, AMessageIsShownThenWaitedForThenHiddenInThatOrder) {
    double shown = kNever;
    double answered = kNever;
    const double start = Now();
    Run(manager_->ShowRaw("Hello"), shown);
    // No frame has run yet: the view, its text and the small starting scale are all set while the
    // routine is being started.
    EXPECT_TRUE(rawObject_->ActiveSelf());
    EXPECT_EQ(raw_->ContentText()->GetText(), "Hello");
    EXPECT_EQ(manager_->CurrentDialogue(), raw_);
    // With the x scale of 1.25 the panel starts at 0.25.
    EXPECT_NEAR(rawPanel_->Transform().LocalScale().x, kPanelScale.x * 0.2f, 1e-5) << "grows from a fifth";
    RunUntil(start + 0.1);
    // The click falls 0.1 s into a show of 0.3 s. It is remembered until WaitForInteract starts
    // and does not cut the show short.
    raw_->OnArrowClick();
    RunUntilSet(shown);
    EXPECT_NEAR(shown - start, 0.3, kUiFrame + 1e-6);
    Run(manager_->WaitForInteract(), answered);
    RunUntilSet(answered);
    EXPECT_NEAR(answered - shown, kUiFrame, 1e-6) << "one frame after the show ended";

    double hidden = kNever;
    const double hideStart = Now();
    Run(manager_->HideCurrentDialogue(), hidden);
    // About half of the 0.15 s hide has passed, so the panel must be smaller while its view is
    // still on.
    RunUntil(hideStart + 0.08);
    EXPECT_LT(rawPanel_->Transform().LocalScale().x, kPanelScale.x);
    EXPECT_TRUE(rawObject_->ActiveSelf());
    RunUntilSet(hidden);
    EXPECT_NEAR(hidden - hideStart, 0.15, kUiFrame + 1e-6);
    EXPECT_FALSE(rawObject_->ActiveSelf());
    EXPECT_FALSE(questionObject_->ActiveSelf());
    EXPECT_FALSE(rawPanel_->ActiveSelf());
    // The full scale is put back although the panel is now off, so the next show again starts from
    // the right base.
    EXPECT_EQ(rawPanel_->Transform().LocalScale(), kPanelScale);
    EXPECT_FALSE(raw_->Interacted()) << "reset";
    EXPECT_EQ(manager_->CurrentDialogue(), raw_) << "the last view stays recorded";
}

// Comparing exactly after 25 rounds catches drift: if a show or hide took a partly shrunk scale as
// its base, the error would grow with every cycle.
TEST_F(DialogueTest, BothPanelsGrowBackToTheirFirstScaleAfterManyCycles) {
    for (int cycle = 0; cycle < 25; ++cycle) {
        SCOPED_TRACE(cycle);
        ShowRawAndWait("message");
        EXPECT_EQ(rawPanel_->Transform().LocalScale(), kPanelScale);
        raw_->OnArrowClick();
        HideAndWait();
        ShowQuestionAndWait({"a", "b", "c"});
        EXPECT_EQ(questionPanel_->Transform().LocalScale(), kPanelScale);
        RunUntil(Now() + 0.1);  // answered while the choices still grow
        choices_[0]->OnChoiceClick();
        HideAndWait();
        EXPECT_EQ(questionPanel_->Transform().LocalScale(), kPanelScale);
    }
    ShowQuestionAndWait({"a", "b", "c"});
    // The growth was cut off by a hide in each earlier cycle; half a second is enough for it to
    // run to its end this time.
    RunUntil(Now() + 0.5);
    for (DialogueChoice* choice : choices_) {
        EXPECT_EQ(choice->Transform().LocalScale(), Vector3::One()) << "each choice too";
    }
}

// The hide clears the view's answered flag but the manager still records that view. The wait
// therefore looks at a message nobody will answer, and must not take the old click for a new one.
TEST_F(DialogueTest, WaitingAfterAHideWithoutANewShowNeverEnds) {
    ShowRawAndWait("message");
    raw_->OnArrowClick();
    HideAndWait();
    double answered = kNever;
    Run(manager_->WaitForInteract(), answered);
    RunUntil(Now() + 3.0);
    EXPECT_EQ(answered, kNever);
}

TEST_F(DialogueTest, BeforeAnyShowWaitAndHideEndAtOnce) {
    double waited = kNever;
    double hidden = kNever;
    Run(manager_->WaitForInteract(), waited);
    Run(manager_->HideCurrentDialogue(), hidden);
    // Both stamps are checked without stepping a frame, so with no current dialogue the routines
    // have to end while they are being started.
    EXPECT_NE(waited, kNever);
    EXPECT_NE(hidden, kNever);
    manager_->SetContentFontSize(30);  // ignored
    EXPECT_EQ(manager_->CurrentDialogue(), nullptr);
}

// Choices start growing when the panel has finished, so the show ends while they still grow.
TEST_F(DialogueTest, TheChoicesGrowAfterThePanelAndTheShowEndsWhileTheyGrow) {
    double shown = kNever;
    const double start = Now();
    Run(manager_->ShowQuestion("Which?", 2, {"one", "two", "three"}), shown);
    // At 0.25 s the panel has not finished its own growth, so no choice may be switched on yet.
    RunUntil(start + 0.25);
    for (DialogueChoice* choice : choices_) {
        EXPECT_FALSE(choice->GameObject().ActiveSelf()) << "still waiting for the panel";
    }
    RunUntilSet(shown);
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        EXPECT_TRUE(choices_[i]->GameObject().ActiveSelf());
        EXPECT_LT(choices_[i]->Transform().LocalScale().x, 1.0f) << "growing";
        EXPECT_EQ(labels_[i]->GetText(), std::vector<std::string>({"one", "two", "three"})[i]);
    }
    EXPECT_EQ(question_->ContentText()->GetText(), "Which?");
    RunUntil(Now() + 0.35);
    EXPECT_EQ(choices_[0]->Transform().LocalScale(), Vector3::One());
}

TEST_F(DialogueTest, AChoiceClickedTwiceRaisesOnceAndAnotherChoiceOverwritesTheAnswer) {
    std::vector<int> raised;
    // Only choice 1 is listened to, so the later click on choice 2 changes the manager's answer
    // without adding to this list.
    choices_[1]->OnClick.Add([&raised](int index) { raised.push_back(index); });
    ShowQuestionAndWait({"a", "b", "c"}, 1);
    choices_[1]->OnChoiceClick();
    // The second click on the same choice is swallowed: the list holds a single 1.
    choices_[1]->OnChoiceClick();
    EXPECT_EQ(raised, std::vector<int>{1});
    EXPECT_EQ(manager_->GetChoiceIndex(), 1);
    EXPECT_TRUE(manager_->IsQuestionAnswerCorrect());
    // The last click wins: the index goes from 1 to 2, and since 1 was named as correct the answer
    // turns wrong.
    choices_[2]->OnChoiceClick();
    EXPECT_EQ(manager_->GetChoiceIndex(), 2);
    EXPECT_FALSE(manager_->IsQuestionAnswerCorrect());
    HideAndWait();
    choices_[1]->OnChoiceClick();
    EXPECT_EQ(raised, (std::vector<int>{1, 1})) << "armed again after the hide";
}

// The answer is read while a message is the current dialogue, so it must come from the question
// and not from whichever view was shown last.
TEST_F(DialogueTest, TheQuestionsAnswerSurvivesALaterMessage) {
    ShowQuestionAndWait({"a", "b", "c"}, 0);
    choices_[0]->OnChoiceClick();
    HideAndWait();
    ShowRawAndWait("message");
    EXPECT_TRUE(manager_->IsQuestionAnswerCorrect());
    EXPECT_EQ(manager_->GetChoiceIndex(), 0);
}

TEST_F(DialogueTest, ChoiceTextsGoByPositionSurplusIgnoredMissingLeftAsTheyWere) {
    // Four texts meet three choices, so "d" has no place to go.
    ShowQuestionAndWait({"a", "b", "c", "d"});
    EXPECT_EQ(labels_[2]->GetText(), "c");
    choices_[0]->OnChoiceClick();
    HideAndWait();
    // Only two texts are given, so the third label keeps "c" from the previous question.
    ShowQuestionAndWait({"x", "y"});
    EXPECT_EQ(labels_[0]->GetText(), "x");
    EXPECT_EQ(labels_[1]->GetText(), "y");
    EXPECT_EQ(labels_[2]->GetText(), "c");
}

TEST_F(DialogueTest, TheArrowPulsesFromItsScaleAtTheShow) {
    // Set before the show, because the pulse takes the scale it finds then as its base. The limits
    // below follow from it: 2.0 at rest and 2 * 1.2 = 2.4 at the peak.
    arrow_->Transform().SetLocalScale({2, 2, 2});
    ShowRawAndWait("message");
    RunUntil(Now() + 0.3);
    const float pulsed = arrow_->Transform().LocalScale().x;
    EXPECT_GT(pulsed, 2.0f);
    EXPECT_LE(pulsed, 2.4f);
    raw_->OnArrowClick();
    HideAndWait();
    const float stopped = arrow_->Transform().LocalScale().x;
    // A pulse still running would have moved the scale within this second, so exact equality shows
    // that the hide ended it.
    RunUntil(Now() + 1.0);
    EXPECT_EQ(arrow_->Transform().LocalScale().x, stopped) << "the pulse stopped where it was";
}

}  // namespace
}  // namespace Vesk::Helper::Testing
