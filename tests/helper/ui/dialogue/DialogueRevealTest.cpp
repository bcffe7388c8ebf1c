#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Utf8.h"
#include "helper/ui/dialogue/DialogueRaw.h"
#include "tests/helper/HelperTestSupport.h"
#include "tests/helper/ui/UITestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;

class DialogueRevealTest : public HelperTest {
protected:
    UI::Dialogue::DialogueRaw& MakeView(int letterDelayFrame) {
        GameObject& object = GameObject::Create("View");
        text_ = &object.AddComponent<Engine::Text>();
        auto& view = object.AddComponent<UI::Dialogue::DialogueRaw>();
        SetField(view, "_contentText", Engine::Ref<Engine::Text>(text_));
        SetField(view, "_letterDelayFrame", letterDelayFrame);
        return view;
    }
    // The text after each frame, until it stops changing for a while.
    std::vector<std::string> Frames(int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            Engine::Runtime::Step(kUiFrame);
            shown.push_back(text_->GetText());
        }
        return shown;
    }

    Engine::Text* text_ = nullptr;
};

// With 3 frames after each letter, "abc" shows one, two and three letters three frames apart.
TEST_F(DialogueRevealTest, EachLetterWaitsItsFrames) {
    UI::Dialogue::DialogueRaw& view = MakeView(3);
    view.SetContentText("abc");
    view.AnimateContentText();
    EXPECT_EQ(text_->GetText(), "a");
    EXPECT_EQ(Frames(7), (std::vector<std::string>{"a", "a", "ab", "ab", "ab", "abc", "abc"}));
}

TEST_F(DialogueRevealTest, NoDelayShowsEverythingAtOnceAndAnEmptyTextStaysEmpty) {
    UI::Dialogue::DialogueRaw& view = MakeView(0);
    view.SetContentText("all at once");
    view.AnimateContentText();
    EXPECT_EQ(text_->GetText(), "all at once");
    UI::Dialogue::DialogueRaw& empty = MakeView(3);
    empty.AnimateContentText();
    EXPECT_EQ(text_->GetText(), "");
    EXPECT_EQ(Frames(3), (std::vector<std::string>{"", "", ""}));
}

// Letters are code points: "Ğü€😀" is 2 + 2 + 3 + 4 bytes and takes four steps, each showing
// whole letters only.
TEST_F(DialogueRevealTest, TheRevealStepsByCodePointSoNoHalfLetterShows) {
    UI::Dialogue::DialogueRaw& view = MakeView(1);
    const std::string text = "\xC4\x9E\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80";
    view.SetContentText(text);
    view.AnimateContentText();
    std::vector<std::string> shown{text_->GetText()};
    for (const std::string& frame : Frames(4)) {
        shown.push_back(frame);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"\xC4\x9E", "\xC4\x9E\xC3\xBC", "\xC4\x9E\xC3\xBC\xE2\x82\xAC", text, text}));
    for (const std::string& frame : shown) {
        for (std::size_t pos = 0; pos < frame.size();) {
            const Base::Utf8::CodePoint point = Base::Utf8::DecodeAt(frame, pos);
            EXPECT_TRUE(point.valid) << "a whole letter at byte " << pos << " of " << frame.size();
            pos += point.length;
        }
    }
}

// A second call stops the first reveal and starts again from the text shown at that moment.
TEST_F(DialogueRevealTest, ASecondRevealReplacesTheFirstAndStartsFromTheShownText) {
    UI::Dialogue::DialogueRaw& view = MakeView(1);
    view.SetContentText("abcdef");
    view.AnimateContentText();
    Frames(2);
    ASSERT_EQ(text_->GetText(), "abc");
    view.AnimateContentText();
    EXPECT_EQ(text_->GetText(), "a");
    EXPECT_EQ(Frames(4), (std::vector<std::string>{"ab", "abc", "abc", "abc"})) << "one reveal, of \"abc\"";
}

}  // namespace
}  // namespace Vesk::Helper::Testing
