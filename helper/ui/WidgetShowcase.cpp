/*
 * Drives a scene of sample widgets. Start launches three independent coroutine loops for the bar,
 * the leaderboard and the hand, and each ends when the widget it needs is gone. Update copies the
 * idle gold into the currency panel and swings the ratio bar, while the click handlers start the
 * dialogue, photo, countdown and timer. The dialogue result and the end of the timer share one
 * note label and panel. Most widget references are optional and are checked before use.
 */
#include "helper/ui/WidgetShowcase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HandlerMethods.h"
#include "helper/ui/dialogue/DialogueManager.h"

namespace Vesk::Helper::UI {

using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr float kBarPause = 1.6f;
constexpr float kBarSpeed = 0.5f;
constexpr float kCursorSpeed = 400.0f;
constexpr float kLeaderboardPause = 2.5f;
constexpr float kNoteSeconds = 2.0f;
constexpr float kHandSpeed = 600.0f;
constexpr float kTapSpeed = 1.0f;
constexpr float kHandSwipe = 500.0f;
}  // namespace

void WidgetShowcase::Describe(Engine::FieldTable& fields) {
    fields.Add("_idle", &WidgetShowcase::idle_)
        .Add("_currencyPanel", &WidgetShowcase::currencyPanel_)
        .Add("_particleSource", &WidgetShowcase::particleSource_)
        .Add("_bar", &WidgetShowcase::bar_)
        .Add("_cursor", &WidgetShowcase::cursor_)
        .Add("_ratioBar", &WidgetShowcase::ratioBar_)
        .Add("_countdown", &WidgetShowcase::countdown_)
        .Add("_timer", &WidgetShowcase::timer_)
        .Add("_timerSeconds", &WidgetShowcase::timerSeconds_)
        .Add("_leaderboard", &WidgetShowcase::leaderboard_)
        .Add("_leaderNames", &WidgetShowcase::leaderNames_)
        .Add("_leaderRowHeight", &WidgetShowcase::leaderRowHeight_)
        .Add("_gradient", &WidgetShowcase::gradient_)
        .Add("_gradientTop", &WidgetShowcase::gradientTop_)
        .Add("_gradientBottom", &WidgetShowcase::gradientBottom_)
        .Add("_hand", &WidgetShowcase::hand_)
        .Add("_handArea", &WidgetShowcase::handArea_)
        .Add("_handDemoSeconds", &WidgetShowcase::handDemoSeconds_)
        .Add("_handDepth", &WidgetShowcase::handDepth_)
        .Add("_post", &WidgetShowcase::post_)
        .Add("_postName", &WidgetShowcase::postName_)
        .Add("_postTag", &WidgetShowcase::postTag_)
        .Add("_postLikes", &WidgetShowcase::postLikes_)
        .Add("_messageText", &WidgetShowcase::messageText_)
        .Add("_questionText", &WidgetShowcase::questionText_)
        .Add("_choiceTexts", &WidgetShowcase::choiceTexts_)
        .Add("_correctChoice", &WidgetShowcase::correctChoice_)
        .Add("_rightText", &WidgetShowcase::rightText_)
        .Add("_wrongText", &WidgetShowcase::wrongText_)
        .Add("_reachedText", &WidgetShowcase::reachedText_)
        .Add("_noteLabel", &WidgetShowcase::noteLabel_)
        .Add("_notePanel", &WidgetShowcase::notePanel_);
}

// The strings are the names that the scene's buttons refer to, so renaming a method must leave its
// string alone or the scene has to change with it. The casts rely on the handlers being called
// with a WidgetShowcase, the type they are registered under.
void WidgetShowcase::RegisterHandlers() {
    using Engine::HandlerMethods;
    HandlerMethods::Add(typeid(WidgetShowcase), "OnDialogueClick",
                        [](Engine::Component& c) { static_cast<WidgetShowcase&>(c).OnDialogueClick(); });
    HandlerMethods::Add(typeid(WidgetShowcase), "OnPhotoClick",
                        [](Engine::Component& c) { static_cast<WidgetShowcase&>(c).OnPhotoClick(); });
    HandlerMethods::Add(typeid(WidgetShowcase), "OnPhotoCloseClick",
                        [](Engine::Component& c) { static_cast<WidgetShowcase&>(c).OnPhotoCloseClick(); });
    HandlerMethods::Add(typeid(WidgetShowcase), "OnCountdownClick",
                        [](Engine::Component& c) { static_cast<WidgetShowcase&>(c).OnCountdownClick(); });
    HandlerMethods::Add(typeid(WidgetShowcase), "OnTimerClick",
                        [](Engine::Component& c) { static_cast<WidgetShowcase&>(c).OnTimerClick(); });
}

// An unassigned reference gives an empty string, so callers need no check of their own.
std::string WidgetShowcase::TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : ""; }

void WidgetShowcase::Start() {
    if (gradient_) {
        gradient_->SetColors(gradientTop_, gradientBottom_);
    }
    if (timer_) {
        // The text is read when the timer ends, not here, so a change made to it in the meantime
        // is shown.
        timer_->OnTimerReached.Add(*this, [this] { StartRoutine(ShowNote(TextOf(reachedText_))); });
    }
    SetNoteVisible(false);
    StartRoutine(BarMoves());
    StartRoutine(LeaderboardShuffles());
    StartRoutine(HandDemonstrations());
}

void WidgetShowcase::Update() {
    if (idle_ && currencyPanel_) {
        const double balance = static_cast<double>(idle_->Gold().GetAmount().GetValue());
        // Converting a double outside the int range is undefined, so the balance is limited first:
        // 5e9 becomes 2147483647. A NaN has no place in that range and is turned into 0 on the
        // next line.
        const double shown = std::clamp(balance, 0.0, static_cast<double>(std::numeric_limits<int>::max()));
        const int gold = std::isnan(shown) ? 0 : static_cast<int>(shown);
        if (gold != shownGold_) {
            // shownGold_ starts at -1 and gold cannot be negative, so the first frame always gets
            // here. It passes true to the panel and emits no particles, because the opening
            // balance is not a gain.
            const bool first = shownGold_ < 0;
            shownGold_ = gold;
            currencyPanel_->SetCurrencyAmount(gold, first);
            if (!first && particleSource_) {
                currencyPanel_->GenerateCurrencyParticles(particleSource_->AnchoredPosition());
            }
        }
    }
    if (ratioBar_) {
        barTime_ += Engine::Time::DeltaTime();
        // Half a sine around 0.5 stays within 0 to 1; at 1.3 radians per second a full swing takes
        // about 4.8 seconds.
        ratioBar_->SetRatio(0.5f + 0.5f * std::sin(barTime_ * 1.3f));
    }
}

void WidgetShowcase::OnDialogueClick() {
    // Clicks are ignored until DialogueSequence clears the flag, so two sequences cannot drive the
    // shared dialogue manager at once.
    if (dialogueRunning_) {
        return;
    }
    dialogueRunning_ = true;
    StartRoutine(DialogueSequence());
}

void WidgetShowcase::OnPhotoClick() {
    if (!post_) {
        return;
    }
    post_->UpdateInformation(TextOf(postName_), TextOf(postTag_), TextOf(postLikes_));
    post_->UpdateInstagramImage();
    post_->Show();
    post_->Sipsak();
}

void WidgetShowcase::OnPhotoCloseClick() {
    if (post_) {
        post_->Hide();
    }
}

void WidgetShowcase::OnCountdownClick() {
    if (countdown_) {
        countdown_->StartCountdown();
    }
}

void WidgetShowcase::OnTimerClick() {
    if (timer_) {
        // SetTimer resets both the remaining and the total time, so a click with 4 of 10 seconds
        // left begins again at 10 with a full bar.
        timer_->SetTimer(timerSeconds_);
        timer_->StartTimer();
    }
}

Engine::Routine WidgetShowcase::DialogueSequence() {
    Dialogue::DialogueManager& dialogues = Dialogue::DialogueManager::Instance();
    co_await dialogues.ShowRaw(TextOf(messageText_));
    // The view is looked up after ShowRaw has finished, and there may be none; the sequence then
    // goes on without the letter animation.
    if (Dialogue::DialogueBase* view = dialogues.CurrentDialogue()) {
        view->AnimateContentText();
    }
    co_await dialogues.WaitForInteract();
    // The message is hidden before the question is shown, so the two use the manager one after the
    // other.
    co_await dialogues.HideCurrentDialogue();
    std::vector<std::string> choices;
    choices.reserve(choiceTexts_.size());
    for (const Engine::Ref<Engine::Text>& choice : choiceTexts_) {
        choices.push_back(TextOf(choice));
    }
    co_await dialogues.ShowQuestion(TextOf(questionText_), correctChoice_, std::move(choices));
    co_await dialogues.WaitForInteract();
    co_await dialogues.HideCurrentDialogue();
    // Cleared before the note, so a new dialogue can start during the two seconds it stays up. The
    // answer is read on the next line before the routine suspends, so that new dialogue cannot
    // change it.
    dialogueRunning_ = false;
    co_await ShowNote(TextOf(dialogues.IsQuestionAnswerCorrect() ? rightText_ : wrongText_));
}

// The note is taken by value because the coroutine still needs it after the wait, when a caller's
// temporary string would be gone.
Engine::Routine WidgetShowcase::ShowNote(std::string note) {
    if (!noteLabel_) {
        co_return;
    }
    noteLabel_->SetText(note);
    SetNoteVisible(true);
    co_await Engine::Seconds(kNoteSeconds);
    // A different note may have replaced this one during the wait. If A appears at 0 seconds and B
    // at 1, A wakes at 2, finds B's text and leaves the panel open; B closes it at 3.
    if (noteLabel_ && noteLabel_->GetText() == note) {
        SetNoteVisible(false);
    }
}

void WidgetShowcase::SetNoteVisible(bool visible) const {
    if (notePanel_) {
        notePanel_->SetActive(visible);
    }
}

Engine::Routine WidgetShowcase::BarMoves() {
    // Tested again after every pause, so the loop ends if the bar goes away.
    while (bar_) {
        const float ratio = Engine::Random::Range(0.0f, 1.0f);
        bar_->SetRatio(ratio, kBarSpeed);
        if (cursor_) {
            // The cursor gets the same ratio as the bar, so both head for the same mark, each at
            // its own speed.
            cursor_->SetRatio(ratio, kCursorSpeed);
        }
        co_await Engine::Seconds(kBarPause);
    }
}

Engine::Routine WidgetShowcase::LeaderboardShuffles() {
    if (!leaderboard_) {
        co_return;
    }
    const int rows = leaderboard_->GetInstanceCount();
    std::vector<int> points(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        // Starting points fall by 150 a row: 1000, 850, 700. Rows beyond the list of names keep
        // the name text they have.
        points[static_cast<std::size_t>(i)] = 1000 - 150 * i;
        if (static_cast<std::size_t>(i) < leaderNames_.size()) {
            leaderboard_->SetNameText(i, TextOf(leaderNames_[static_cast<std::size_t>(i)]));
        }
    }
    int highlighted = rows - 1;
    while (leaderboard_) {
        for (int i = 0; i < rows; ++i) {
            LeaderboardInstanceUI& row = leaderboard_->Row(i);
            // Centres the column on y = 0 with the first row on top: five rows of height 90 lie at
            // 180, 90, 0, -90 and -180.
            row.GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
                {0.0f, leaderRowHeight_ * (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(i))});
            leaderboard_->SetPoints(i, points[static_cast<std::size_t>(i)]);
            leaderboard_->SetUnique(i, i == highlighted);
        }
        co_await Engine::Seconds(kLeaderboardPause);
        for (int& point : points) {
            point += Engine::Random::Range(0, 120);
        }
        // Moves the highlight down one row and wraps from the last to the first. The max keeps the
        // remainder from dividing by zero when the board has no rows.
        highlighted = (highlighted + 1) % std::max(rows, 1);
    }
}

Engine::Vector3 WidgetShowcase::WorldPointAt(Vector2 canvasPoint) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Canvas* canvas = handArea_ ? Engine::Canvas::RootCanvasAbove(handArea_->Transform()) : nullptr;
    // Without a main camera or a root canvas there is nothing to convert with, so callers get the
    // world origin.
    if (camera == nullptr || canvas == nullptr) {
        return Vector3::Zero();
    }
    const float scale = canvas->ScaleFactor();
    // Canvas points count from the centre and screen pixels from a corner, so the point is scaled
    // and then moved by half the screen. With scale 1.5 on a 1920 by 1080 screen, (250, 0) becomes
    // (1335, 540).
    const Vector3 screen(canvasPoint.x * scale + static_cast<float>(Engine::Screen::Width()) * 0.5f,
                         canvasPoint.y * scale + static_cast<float>(Engine::Screen::Height()) * 0.5f, handDepth_);
    return camera->ScreenToWorldPoint(screen);
}

Engine::Routine WidgetShowcase::HandDemonstrations() {
    if (!hand_ || !handArea_) {
        co_return;
    }
    // The first frame of the hand records its scale first.
    co_await Engine::NextFrame{};
    while (hand_ && handArea_) {
        const Vector2 centre = handArea_->AnchoredPosition();
        // The two ends lie 250 units either side of the area's centre, so the swipe of 500 from
        // left finishes at right.
        const Vector2 left = centre + Vector2(-kHandSwipe * 0.5f, 0.0f);
        const Vector2 right = centre + Vector2(kHandSwipe * 0.5f, 0.0f);
        // Every Show call replaces the one before, so the waits between them set how long each
        // gesture keeps looping.
        hand_->ShowSwipe(left, {kHandSwipe, 0.0f}, kHandSpeed);
        co_await Engine::Seconds(handDemoSeconds_);
        // This gesture takes world positions and projects them onto the canvas itself, so the
        // canvas points are first turned into world points.
        hand_->ShowDragDrop(WorldPointAt(right), WorldPointAt(left), kHandSpeed);
        co_await Engine::Seconds(handDemoSeconds_);
        hand_->ShowHorizontalSwipe(WorldPointAt(centre), kHandSpeed);
        co_await Engine::Seconds(handDemoSeconds_);
        hand_->ShowSineDraw(WorldPointAt(left + Vector2(0.0f, -60.0f)), kHandSpeed);
        co_await Engine::Seconds(handDemoSeconds_);
        // The tap speed is in scale units per second, not canvas units, hence its own much smaller
        // constant.
        hand_->ShowClick(WorldPointAt(centre), kTapSpeed);
        co_await Engine::Seconds(handDemoSeconds_);
    }
}

}  // namespace Vesk::Helper::UI
