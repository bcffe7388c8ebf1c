#pragma once
// The director of the widget showcase scene: keeps the idle panel, bars, leaderboard and hand
// demonstrations moving, and runs the dialogue, photo post, countdown and timer when their
// buttons are pressed. Every text it shows comes from a text of the scene (localized there).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "helper/ui/BarCursorUI.h"
#include "helper/ui/BarUI.h"
#include "helper/ui/CountdownText.h"
#include "helper/ui/CurrencyPanel.h"
#include "helper/ui/GradientRawImage.h"
#include "helper/ui/IdleExample.h"
#include "helper/ui/InstagramPost.h"
#include "helper/ui/LeaderboardUI.h"
#include "helper/ui/RatioBarVertical.h"
#include "helper/ui/TimerUI.h"
#include "helper/ui/TutorialHandUI.h"

namespace Vesk::Helper::UI {

class WidgetShowcase : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);
    // The button handlers that the scene binds by name.
    static void RegisterHandlers();

    // A message, then a question; the answer is judged on the screen.
    void OnDialogueClick();
    // A snapshot of the camera as a photo post, with its flash.
    void OnPhotoClick();
    void OnPhotoCloseClick();
    void OnCountdownClick();
    void OnTimerClick();

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine DialogueSequence();
    Engine::Routine HandDemonstrations();
    Engine::Routine BarMoves();
    Engine::Routine LeaderboardShuffles();
    // The note on its panel for a while.
    Engine::Routine ShowNote(std::string note);
    void SetNoteVisible(bool visible) const;
    // The world point seen at a point of the main canvas, depth units in front of the camera.
    Engine::Vector3 WorldPointAt(Engine::Vector2 canvasPoint) const;
    static std::string TextOf(const Engine::Ref<Engine::Text>& text);

    Engine::Ref<IdleExample> idle_;
    Engine::Ref<CurrencyPanel> currencyPanel_;
    Engine::Ref<Engine::RectTransform> particleSource_;
    Engine::Ref<BarUI> bar_;
    Engine::Ref<BarCursorUI> cursor_;
    Engine::Ref<RatioBarVertical> ratioBar_;
    Engine::Ref<CountdownText> countdown_;
    Engine::Ref<TimerUI> timer_;
    float timerSeconds_ = 10.0f;
    Engine::Ref<LeaderboardUI> leaderboard_;
    std::vector<Engine::Ref<Engine::Text>> leaderNames_;
    float leaderRowHeight_ = 90.0f;
    Engine::Ref<GradientRawImage> gradient_;
    Engine::Color gradientTop_ = Engine::Color::White();
    Engine::Color gradientBottom_ = Engine::Color::Black();
    Engine::Ref<TutorialHandUI> hand_;
    Engine::Ref<Engine::RectTransform> handArea_;
    float handDemoSeconds_ = 6.0f;
    float handDepth_ = 10.0f;
    Engine::Ref<InstagramPost> post_;
    Engine::Ref<Engine::Text> postName_;
    Engine::Ref<Engine::Text> postTag_;
    Engine::Ref<Engine::Text> postLikes_;
    Engine::Ref<Engine::Text> messageText_;
    Engine::Ref<Engine::Text> questionText_;
    std::vector<Engine::Ref<Engine::Text>> choiceTexts_;
    int correctChoice_ = 0;
    Engine::Ref<Engine::Text> rightText_;
    Engine::Ref<Engine::Text> wrongText_;
    Engine::Ref<Engine::Text> reachedText_;
    Engine::Ref<Engine::Text> noteLabel_;
    Engine::Ref<Engine::GameObject> notePanel_;

    bool dialogueRunning_ = false;
    int shownGold_ = -1;
    float barTime_ = 0.0f;
};

}  // namespace Vesk::Helper::UI
