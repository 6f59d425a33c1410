/*
 * Tests the digit displays, the pair of quality marks and the button group. A number widget splits
 * its value into one movie clip per digit, sets each clip to the frame equal to its digit, spaces
 * the clips by the gap and shifts their box by the alignment. Clips are kept for reuse when the
 * value gets shorter. The button group turns taps and direct writes into one selected index and
 * one signal, whose flag tells the two apart.
 */
#include "platform/display/Quad.h"
#include "support/LogCapture.h"
#include "support/WindowHarness.h"
#include "uis/common/ButtonGroup.h"
#include "uis/common/NumberBlue.h"
#include "uis/common/NumberGold.h"
#include "uis/common/ShuQuality.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

using testsupport::WindowHarness;

// The digits in the box as "frame@x", left to right.
std::vector<std::string> digits(const NumberGold& number) {
    std::vector<std::string> shown;
    for (const auto& child : number.box()->children()) {
        // The cast result is used unchecked, so the box must hold nothing but movie clips.
        // Positions are cut to whole pixels.
        const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
        shown.push_back(std::to_string(clip->currentFrame()) + "@" +
                        std::to_string(static_cast<int>(clip->x())));
    }
    return shown;
}

class NumberWidgetsTest : public testing::Test {
protected:
    WindowHarness harness;
};

TEST_F(NumberWidgetsTest, ARightAlignedNumberEndsAtTheOrigin) {
    NumberGold number(1024, NumberGold::RIGHT);

    // With the default gap of 12, the digit at index i sits at 12 * i, so the fourth starts at 36.
    EXPECT_EQ(digits(number), (std::vector<std::string>{"1@0", "0@12", "2@24", "4@36"}));
    EXPECT_GT(number.box()->width(), 36);
    EXPECT_DOUBLE_EQ(number.box()->x(), -number.box()->width());
}

TEST_F(NumberWidgetsTest, TheAlignmentMovesTheBox) {
    // The factor is the share of its own width by which the box moves, so the origin falls on its
    // left edge, its middle or its right edge.
    const struct {
        const char* align;
        double factor;
    } cases[] = {{NumberGold::LEFT, 0}, {NumberGold::CENTER, -0.5}, {NumberGold::RIGHT, -1}};
    for (const auto& c : cases) {
        NumberGold number(305, c.align);
        EXPECT_DOUBLE_EQ(number.box()->x(), c.factor * number.box()->width()) << c.align;
        // The third digit of 305 starts at 24 and is 12 wide, which gives 36.
        EXPECT_DOUBLE_EQ(number.box()->width(), 2 * 12 + 12)
            << "first digit's left edge to last one's right edge";
    }
}

TEST_F(NumberWidgetsTest, AShorterValueKeepsTheClipsItDoesNotShow) {
    NumberGold number;
    EXPECT_TRUE(number.box()->children().empty()) << "-1 shows nothing";

    number.setData(0);
    EXPECT_EQ(digits(number), std::vector<std::string>{"0@0"});

    number.setData(1024);
    // This is a copy, so it still holds the same four clips for comparison after the number has
    // changed.
    const auto clips = number.vecNum();
    number.setData(7);

    EXPECT_EQ(digits(number), std::vector<std::string>{"7@0"});
    EXPECT_EQ(number.vecNum(), clips) << "the four clips stay for later values";
    EXPECT_EQ(number.box()->getChildAt(0), clips[0]);
    // The largest signed 32-bit value has ten digits, so the store grows from four clips to ten
    // and keeps the first in its place.
    number.setData(2147483647);
    EXPECT_EQ(number.vecNum().size(), 10u);
    EXPECT_EQ(number.vecNum()[0], clips[0]);
}

TEST_F(NumberWidgetsTest, ANewGapAppliesFromTheNextValue) {
    NumberBlue number(12);
    // Setting the gap leaves the digits on show where they are. The next setData lays them out
    // with it, at 0, 35 and 70.
    number.setGad(35);
    EXPECT_EQ(digits(number), (std::vector<std::string>{"1@0", "2@12"}));
    number.setData(123);
    EXPECT_EQ(digits(number), (std::vector<std::string>{"1@0", "2@35", "3@70"}));
}

TEST_F(NumberWidgetsTest, BlueDigitsComeFromTheirOwnClipWhichDoesNotLoop) {
    NumberBlue blue(5);
    NumberGold gold(5);
    ASSERT_EQ(blue.vecNum().size(), 1u);
    EXPECT_FALSE(blue.vecNum()[0]->loop());
    EXPECT_TRUE(gold.vecNum()[0]->loop());
    EXPECT_EQ(blue.vecNum()[0]->name(), "mc_blue_num");
    EXPECT_EQ(gold.vecNum()[0]->name(), "mc_num");
}

TEST_F(NumberWidgetsTest, NegativeValuesShowNoDigits) {
    NumberGold number(42);
    // A negative value clears the digits shown before and draws no sign either.
    number.setData(-3);
    EXPECT_TRUE(number.box()->children().empty());
}

TEST_F(NumberWidgetsTest, BothQualityMarksShowTheFrameTheGapApart) {
    ShuQuality marks;
    const auto left = std::dynamic_pointer_cast<platform::MovieClip>(
        marks.getChildAt(0)->asContainer()->getChildByName("mc_left"));
    const auto right = std::dynamic_pointer_cast<platform::MovieClip>(
        marks.getChildAt(0)->asContainer()->getChildByName("mc_right"));
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->currentFrame(), 0);
    EXPECT_EQ(right->x() - left->x(), 205);

    marks.gotoAndStop(3);
    EXPECT_EQ(left->currentFrame(), 3);
    EXPECT_EQ(right->currentFrame(), 3);

    // Unlike the digits, the marks move at once, without waiting for a new value.
    marks.setGad(150);
    EXPECT_EQ(right->x() - left->x(), 150);

    testsupport::LogCapture log;
    marks.gotoAndStop(40);
    EXPECT_EQ(left->currentFrame(), 3) << "a frame the marks lack changes nothing";
}

class ButtonGroupTest : public testing::Test {
protected:
    ButtonGroupTest() {
        // The buttons are 80 wide and start 100 apart, so they do not overlap and a tap on one
        // cannot reach its neighbour.
        for (int i = 0; i < 4; ++i) {
            auto button = std::make_shared<platform::ToggleButton>(std::make_shared<platform::Quad>(80, 80),
                                                                   std::make_shared<platform::Quad>(80, 80));
            button->setX(100.0 * i);
            harness.root->addQuiackChild(button);
            buttons.push_back(button);
        }
        group.append(buttons);
        // Records the flag of each signal: true for a tap, false for a selection written by code.
        group.clickSig.add([this](bool fromTap) { heard.push_back(fromTap); });
    }

    std::vector<bool> selection() const {
        std::vector<bool> selected;
        for (const auto& button : buttons) {
            selected.push_back(button->isSelected());
        }
        return selected;
    }

    WindowHarness harness;
    std::vector<std::shared_ptr<platform::ToggleButton>> buttons;
    ButtonGroup group;
    std::vector<bool> heard;
};

TEST_F(ButtonGroupTest, ATapSelectsItsButtonAlone) {
    // The index already reads 0 while no button is selected, so it does not by itself show that
    // the first button is on.
    EXPECT_EQ(group.currSelect(), 0);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, false}))
        << "nothing selected at the start";

    harness.tap(*buttons[2]);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(group.currSelect(), 2);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true, false}));

    harness.tap(*buttons[2]);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true, false}))
        << "a second tap keeps it selected";
    harness.tap(*buttons[0]);
    EXPECT_EQ(selection(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(ButtonGroupTest, WritingTheSelectionRaisesTheSignalEvenWhenItStays) {
    harness.tap(*buttons[2]);
    // Drops the signal of the tap, so that what follows comes from the writes alone.
    heard.clear();

    group.setCurrSelect(2);
    EXPECT_EQ(heard, std::vector<bool>{false});

    // With four buttons the last index is 3, so 4 matches none and unselects them all. The index
    // is still stored as given, and the signal is raised.
    group.setCurrSelect(4);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(group.currSelect(), 4);
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
}

TEST_F(ButtonGroupTest, AfterDestroyATapChangesNoSelectionAndRaisesNothing) {
    group.setCurrSelect(1);
    heard.clear();
    group.destroy();

    harness.tap(*buttons[3]);

    EXPECT_TRUE(heard.empty());
    // Destroying the group does not reset the index; it keeps the last value written.
    EXPECT_EQ(group.currSelect(), 1);
    EXPECT_TRUE(buttons[1]->isSelected()) << "the group no longer unselects the others";
}

} // namespace
} // namespace vexar
