/*
 * Drives one message box through its records and reads the result back from its named children:
 * the text field, the background and the two buttons. A record borrowed from the object pool goes
 * in through setData, which lays the box out again, or through enqueue, which makes it wait. Taps
 * on the buttons come back as click signals that carry the shown record. The fixture adds the box
 * to the view manager first, so that its placement and its taps can be checked.
 */
#include "uis/common/MessageBox.h"

#include "common/ClickVO.h"
#include "common/MessageVO.h"
#include "support/WindowHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/SwfHelper.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace vexar {
namespace {

using testsupport::WindowHarness;

class MessageBoxTest : public testing::Test {
protected:
    // Runs after the members below are built, so the harness and the box both exist when the box
    // joins the UI layer.
    MessageBoxTest() {
        harness.viewManager->addView(box, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});
    }

    // Borrows instead of constructing, because the box gives records that are still waiting back
    // to this pool when it is disposed.
    static std::shared_ptr<MessageVO> message(const std::string& text, bool confirm = false) {
        auto record = ObjectPool::borrow<MessageVO>();
        record->init(text, confirm);
        return record;
    }
    std::shared_ptr<platform::DisplayObject> part(const std::string& name) const {
        return box->getChildByName(name);
    }
    std::shared_ptr<platform::TextField> content() const {
        return std::dynamic_pointer_cast<platform::TextField>(part("txtcontent"));
    }
    std::shared_ptr<platform::Button> button(const std::string& name) const {
        return std::dynamic_pointer_cast<platform::Button>(part(name));
    }
    // Reads the up skin's caption. The false passed on also switches off autoscaling on that
    // field, and the name has to belong to a button because the cast result is used unchecked.
    std::string caption(const std::string& name) const {
        return SwfHelper::getInstance().getTextFieldByName(button(name)->upSkin(), "txtname", false)->text();
    }
    double boxHeight() const { return part("s9_alert_bg")->height(); }

    // Declared before the box, so it is built first and destroyed last.
    WindowHarness harness;
    std::shared_ptr<MessageBox> box = std::make_shared<MessageBox>();
};

TEST_F(MessageBoxTest, ATextOfOneLineIsCentredInABoxOfTheSmallestHeight) {
    box->setData(message("Saved."));

    const auto text = content();
    ASSERT_TRUE(text);
    EXPECT_DOUBLE_EQ(text->height(), 25) << "one line of the 20-pixel font";
    EXPECT_EQ(text->hAlign(), platform::HAlign::Center);
    // The text is centred in an area 210 high: (210 - 25) / 2 = 92.5.
    EXPECT_DOUBLE_EQ(text->y(), (210 - 25) / 2.0);
    EXPECT_DOUBLE_EQ(text->x(), 35) << "400 wide in the 470 box";
    EXPECT_DOUBLE_EQ(boxHeight(), 300);
    EXPECT_DOUBLE_EQ(part("s9_alert_bg")->width(), 470);
    EXPECT_TRUE(text->markup());
    EXPECT_FALSE(text->autoScale());
    EXPECT_EQ(text->fontName(), "Arial");
    EXPECT_EQ(text->colour(), 0xFFFFFFu);
}

TEST_F(MessageBoxTest, TheBoxGrowsDownwardsWithItsTextFromTheSameTopEdge) {
    // Each line adds 25. The text is centred in the 210-high area but does not rise above y 50:
    // four lines give (210 - 100) / 2 = 55, while five would give 42.5 and stop at 50. The box is
    // the text height plus 190 and at least 300, so five lines give 125 + 190 = 315.
    const struct {
        const char* text;
        double textHeight;
        double textY;
        double height;
    } cases[] = {
        {"one\ntwo", 50, 80, 300},
        {"1\n2\n3\n4", 100, 55, 300},
        {"1\n2\n3\n4\n5", 125, 50, 315},
        {"1\n2\n3\n4\n5\n6", 150, 50, 340},
    };
    for (const auto& c : cases) {
        box->setData(message(c.text));
        EXPECT_DOUBLE_EQ(content()->height(), c.textHeight) << c.text;
        EXPECT_EQ(content()->hAlign(), platform::HAlign::Left) << "several lines read from the left";
        EXPECT_DOUBLE_EQ(content()->y(), c.textY) << c.text;
        EXPECT_DOUBLE_EQ(boxHeight(), c.height) << c.text;
        // The button keeps its distance of 110 from the bottom edge, so it moves from 190 to 230
        // as the box grows from 300 to 340.
        EXPECT_DOUBLE_EQ(button("btnok")->y(), c.height - 110) << c.text;
        EXPECT_DOUBLE_EQ(box->y(), (640 - 300) / 2.0) << "placed once, for the smallest box";
        EXPECT_DOUBLE_EQ(box->x(), (960 - 470) / 2.0);
    }
}

TEST_F(MessageBoxTest, AConfirmationShowsBothButtonsAndAPlainAlertOneCentredOK) {
    box->setData(message("Sell it?", true));
    EXPECT_TRUE(button("btncancel")->visible());
    EXPECT_DOUBLE_EQ(button("btnok")->x(), 70);
    EXPECT_DOUBLE_EQ(button("btncancel")->x(), 260);
    EXPECT_DOUBLE_EQ(button("btncancel")->y(), 190);
    EXPECT_EQ(caption("btnok"), "Confirm");
    EXPECT_EQ(caption("btncancel"), "Cancel");

    // The same box has just shown two buttons, so this also proves that setData hides the cancel
    // button again and moves the other one, instead of leaving the earlier layout.
    auto plain = message("Done.");
    plain->okText = "Close";
    box->setData(plain);
    EXPECT_FALSE(button("btncancel")->visible());
    EXPECT_DOUBLE_EQ(button("btnok")->x(), 165);
    EXPECT_EQ(caption("btnok"), "Close");
    EXPECT_EQ(box->data(), plain);
}

TEST_F(MessageBoxTest, ItsButtonsRaiseTheirClickWithTheShownRecord) {
    const auto shown = message("Sell it?", true);
    box->setData(shown);
    std::vector<std::string> types;
    box->addSignalListener(MessageBox::CLICK, [&](const std::any& value) {
        const auto click = ClickVO::of(value);
        types.push_back(click->type);
        // any_cast needs exactly this shared pointer type and throws for a payload of another
        // type.
        EXPECT_EQ(std::any_cast<std::shared_ptr<MessageVO>>(click->data), shown);
    });

    // The first click leaves the box in place, so the second tap still reaches its button.
    harness.tap(*button("btnok"));
    harness.tap(*button("btncancel"));

    EXPECT_EQ(types,
              (std::vector<std::string>{MessageBox::CLICK_OK.name(), MessageBox::CLICK_CANCEL.name()}));
    EXPECT_EQ(harness.sounds, (std::vector<std::string>{"button", "button"}));
}

TEST_F(MessageBoxTest, WaitingRecordsComeOutInOrderAndGoBackToThePoolWithTheBox) {
    const auto first = message("first");
    const auto second = message("second");
    box->enqueue(first);
    box->enqueue(second);
    EXPECT_EQ(box->takeWaiting(), first);
    EXPECT_TRUE(box->hasWaiting());

    // Counted after the first record was taken out, so the one extra after dispose is the second
    // record. The first now belongs to whoever took it and is not returned by the box.
    const std::size_t pooled = ObjectPool::getPool<MessageVO>().size();
    box->dispose();
    EXPECT_FALSE(box->hasWaiting());
    EXPECT_EQ(ObjectPool::getPool<MessageVO>().size(), pooled + 1);
    EXPECT_EQ(second->message, "") << "cleared by the pool";
}

TEST_F(MessageBoxTest, ItsWhiteTextHasADarkOutlineToStayReadable) {
    EXPECT_EQ(content()->colour(), 0xFFFFFFu);
    ASSERT_EQ(content()->filters().size(), 1u);
    EXPECT_EQ(content()->filters()[0].kind, platform::TextFilter::Kind::Outline);
    EXPECT_EQ(content()->filters()[0].colour, 0x000000u);
}

} // namespace
} // namespace vexar
