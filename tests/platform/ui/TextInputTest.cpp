/*
 * Types into a text input, by calls and by taps on the stage, and checks the text, the caret, the
 * focus and the signals that result. Inserted text goes through the accepted set and the length
 * limit, while text set by code bypasses both. Lengths and caret positions count characters, not
 * bytes or UTF-16 units, which is why many cases use Chinese text or emoji. The focused input is
 * shared by the whole class, so the fixture releases it after each test.
 */
#include "platform/ui/TextInput.h"

#include "UiFixture.h"
#include "platform/display/Quad.h"
#include "platform/text/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::EditKey;
using platform::TextInput;
using platform::TouchPhase;

class TextInputTest : public uitest::UiTest {
protected:
    TextInputTest() {
        input->setPosition(100, 100);
        stage->addChild(input);
        input->change.add([this](TextInput& changed) { changes.push_back(changed.text()); });
    }
    // Runs before the members are destroyed, so the input gives up the focus while it and the
    // stage still exist. It asks the class for the holder because a test may have focused an input
    // other than the fixture's.
    ~TextInputTest() override {
        if (const auto focused = TextInput::focusedInput()) {
            focused->clearFocus();
        }
    }

    std::shared_ptr<TextInput> input = std::make_shared<TextInput>(300, 40);
    std::vector<std::string> changes;
};

TEST_F(TextInputTest, TypedCharactersOutsideTheAcceptedSetAreDropped) {
    struct Case {
        std::optional<std::string> restrict;
        const char* typed;
        const char* kept;
    };
    // A hyphen makes a range only between two characters. Escaped, as in a\-z, it stands for
    // itself, so the set is a, hyphen and z, and "a-bz" loses only its b. At the start or end of
    // the set it is literal too, so "x-" keeps both x and the hyphen. No set at all accepts
    // everything.
    const Case cases[] = {
        {"0-9a-zA-Z", "ab-C_9 !z", "abC9z"},
        {"0-9", "13800-138000", "13800138000"},
        {"0-9", "١٢٣ 42", "42"}, // digits of other scripts are not ASCII digits
        {"a\\-z", "a-bz", "a-z"},
        {"x-", "x-y", "x-"},
        {"-5", "5-6", "5-"},
        {"", "anything", ""},
        {std::nullopt, "名字 name!", "名字 name!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restrict.value_or("(none)") + " / " + c.typed);
        input->setText("");
        input->setRestrict(c.restrict);
        input->insertText(c.typed);
        EXPECT_EQ(input->text(), c.kept);
    }
}

TEST_F(TextInputTest, TheLimitCountsCharacters) {
    struct Case {
        std::int32_t limit;
        const char* typed;
        const char* kept;
    };
    // The first text has 8 characters and loses its last. In the second the cut falls right after
    // a space, 11 + 11 characters in, and the space is kept. A limit of 0 means no limit.
    const Case cases[] = {
        {7, "测试号一二三四五", "测试号一二三四"},
        {22, "Kommandant Maximilian von Steuben", "Kommandant Maximilian "},
        {3, "😀😀😀😀", "😀😀😀"}, // characters outside the BMP count one each, not two
        {0, "unbounded text that goes on", "unbounded text that goes on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        input->setText("");
        input->setMaxChars(c.limit);
        input->insertText(c.typed);
        EXPECT_EQ(input->text(), c.kept);
    }
    input->setText("");
    input->setMaxChars(3);
    input->insertText("😀😀😀😀");
    EXPECT_EQ(input->length(), 3);
    // Each emoji is a surrogate pair, so three characters take six UTF-16 units; a limit counted
    // in units would have kept only one whole emoji.
    EXPECT_EQ(platform::text::utf16Length(input->text()), 6);
}

TEST_F(TextInputTest, TypingAtTheLimitAddsNothingAndAPasteIsCutToTheRoomLeft) {
    input->setMaxChars(8);
    input->insertText("pass");
    // Four of the eight places are taken, so only "word" fits. The insertion is cut, not refused
    // as a whole.
    input->insertText("word1234");
    EXPECT_EQ(input->text(), "password");
    // Drops the signals of the two insertions above so that only the refused character is judged.
    changes.clear();

    input->insertText("x");

    EXPECT_EQ(input->text(), "password");
    EXPECT_TRUE(changes.empty()) << "nothing changed, nothing raised";
}

TEST_F(TextInputTest, TextSetByCodeIsTakenAsItIs) {
    input->setRestrict("0-9");
    input->setMaxChars(2);
    // Breaks both rules on purpose: three characters are not digits and six exceed the limit of
    // two. The caret goes to the end, which is 6 in characters although the text is 12 bytes of
    // UTF-8.
    input->setText("测试号123");
    EXPECT_EQ(input->text(), "测试号123");
    EXPECT_EQ(input->caretIndex(), 6);
    EXPECT_EQ(changes, (std::vector<std::string>{"测试号123"}));

    input->setText("测试号123");
    EXPECT_EQ(changes.size(), 1u) << "the same text again is no change";
}

TEST_F(TextInputTest, EditKeysWorkAtTheCaret) {
    input->insertText("名字ab");
    // Two steps left from the end put the caret at 2, before the a. X is typed there and moves it
    // to 3.
    input->pressKey(EditKey::Left);
    input->pressKey(EditKey::Left);
    input->insertText("X");
    EXPECT_EQ(input->text(), "名字Xab");
    // The first press removes X and the second the whole character before it, not just one of its
    // bytes.
    input->pressKey(EditKey::Backspace);
    input->pressKey(EditKey::Backspace);
    EXPECT_EQ(input->text(), "名ab");
    input->pressKey(EditKey::Home);
    input->pressKey(EditKey::Delete);
    EXPECT_EQ(input->text(), "ab");
    // The caret is at the start here, so there is nothing to remove. Right and Delete at the end
    // are no-ops in the same way, and the c typed afterwards shows that neither the text nor the
    // caret was disturbed.
    input->pressKey(EditKey::Backspace);
    input->pressKey(EditKey::End);
    input->pressKey(EditKey::Right);
    input->pressKey(EditKey::Delete);
    input->insertText("c");
    EXPECT_EQ(input->text(), "abc");
    EXPECT_EQ(input->caretIndex(), 3);
}

TEST_F(TextInputTest, EnterEndsASingleLineAndBreaksAMultilineInput) {
    int enters = 0;
    input->enter.add([&enters](TextInput&) { ++enters; });
    input->insertText("line\none\ttab\r");
    EXPECT_EQ(input->text(), "lineonetab") << "control characters are never typed into a single line";
    input->pressKey(EditKey::Enter);
    EXPECT_EQ(enters, 1);

    input->setText("");
    input->setMultiline(true);
    input->setMaxChars(30);
    input->setRestrict("a-z");
    // The accepted set holds letters only, yet the line break gets through: in a multiline input
    // breaks are not subject to the set. Enter then adds another break instead of raising its
    // signal, so the count stays at 1.
    input->insertText("first\nsecond");
    input->pressKey(EditKey::Enter);
    EXPECT_EQ(input->text(), "first\nsecond\n");
    EXPECT_EQ(enters, 1);
}

TEST_F(TextInputTest, APasswordShowsAsOneMaskPerCharacter) {
    input->setDisplayAsPassword(true);
    input->insertText("密码ab12");
    // Two Chinese characters and four ASCII ones give six masks. Only the display is masked; the
    // text itself stays readable to code.
    EXPECT_EQ(input->textDisplay().text(), "●●●●●●");
    EXPECT_EQ(input->text(), "密码ab12");
    input->setDisplayAsPassword(false);
    EXPECT_EQ(input->textDisplay().text(), "密码ab12");
}

TEST_F(TextInputTest, TheFocusedInputShowsACaretWhereTheNextCharacterGoes) {
    EXPECT_FALSE(input->caret().visible()) << "no caret without the focus";
    tap(150, 120);
    ASSERT_TRUE(input->hasFocus());
    EXPECT_TRUE(input->caret().visible());
    // The text is still empty, so wherever the tap landed this is the caret's leftmost place, the
    // reference for the comparisons below.
    const double start = input->caret().x();
    const double lineHeight = platform::TextField::measurer().lineHeight(input->textDisplay().fontName(),
                                                                         input->textDisplay().effectiveFontSize());
    EXPECT_DOUBLE_EQ(input->caret().height(), lineHeight) << "one line high";

    input->insertText("abc");
    const double afterThree = input->caret().x();
    EXPECT_GT(afterThree, start) << "the caret follows the typing";
    input->pressKey(EditKey::Left);
    EXPECT_LT(input->caret().x(), afterThree);
    EXPECT_GT(input->caret().x(), start);
    input->pressKey(EditKey::Home);
    EXPECT_DOUBLE_EQ(input->caret().x(), start);

    tap(700, 500);
    EXPECT_FALSE(input->caret().visible()) << "the caret goes with the focus";
}

TEST_F(TextInputTest, ThePromptShowsOnlyWhileTheTextIsEmpty) {
    input->setPrompt("Für Eingabe hier klicken");
    EXPECT_EQ(input->promptDisplay().text(), "Für Eingabe hier klicken");
    EXPECT_TRUE(input->promptDisplay().visible());
    input->insertText("a");
    EXPECT_FALSE(input->promptDisplay().visible());
    // The prompt has to follow the text both ways, so deleting the last character brings it back.
    input->pressKey(EditKey::Backspace);
    EXPECT_TRUE(input->promptDisplay().visible());
}

TEST_F(TextInputTest, AnInputThatIsNotEditableTakesNoTypingAndNoFocus) {
    // Typing, keys and taps are each tried, since each is a separate way in and has to be closed
    // on its own.
    input->setEditable(false);
    input->insertText("abc");
    input->pressKey(EditKey::Enter);
    tap(150, 120);
    EXPECT_EQ(input->text(), "");
    EXPECT_FALSE(input->hasFocus());
}

TEST_F(TextInputTest, ATapFocusesTheInputAndATouchElsewhereTakesTheFocusAway) {
    std::vector<std::string> focus;
    input->focusIn.add([&focus](TextInput&) { focus.push_back("in"); });
    input->focusOut.add([&focus](TextInput&) { focus.push_back("out"); });

    tap(150, 120);
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(TextInput::focusedInput(), input);
    // A different point of the same input, so the touch must not count as one elsewhere and raise
    // an out and in pair.
    tap(160, 125);
    EXPECT_EQ(focus, (std::vector<std::string>{"in"})) << "a second tap keeps the focus";

    tap(700, 500);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(TextInput::focusedInput(), nullptr);
    EXPECT_EQ(focus, (std::vector<std::string>{"in", "out"}));
}

TEST_F(TextInputTest, FocusingAnotherInputTakesTheFocusFromTheFirst) {
    auto other = std::make_shared<TextInput>(300, 40);
    other->setPosition(100, 200);
    stage->addChild(other);

    tap(150, 120);
    // The second input covers y 200 to 240, clear of the first one's 100 to 140, so this one tap
    // must both take and give the focus.
    tap(150, 220);

    EXPECT_FALSE(input->hasFocus());
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(TextInputTest, ADisposedInputGivesUpTheFocus) {
    input->setFocus();
    ASSERT_TRUE(input->hasFocus());
    input->dispose();
    EXPECT_EQ(TextInput::focusedInput(), nullptr);

    auto dropped = std::make_shared<TextInput>(10, 10);
    dropped->setFocus();
    // Dropping the last reference has to be enough, without a call to dispose. The focus must
    // therefore not keep the input alive.
    dropped.reset();
    EXPECT_EQ(TextInput::focusedInput(), nullptr);
}

} // namespace
