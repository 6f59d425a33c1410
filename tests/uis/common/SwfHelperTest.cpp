/*
 * Exercises the helper that finds named children in a display tree and builds buttons, clips,
 * sprites and money labels from the common layout. Lookups walk a dotted path, and those that want
 * a text field or a button also check the type, giving null and a warning on failure. Builders
 * take a name, a position or a handler as needed, and attach the result to the parent they are
 * given. The tap tests place their buttons on the stage and count the handler calls or listen for
 * the window's signal.
 */
#include "uis/common/SwfHelper.h"

#include "common/ClickVO.h"
#include "platform/display/DisplayEvent.h"
#include "support/LogCapture.h"
#include "support/WindowHarness.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/MySwf.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace vexar {
namespace {

using testsupport::WindowHarness;

class SwfHelperTest : public testing::Test {
protected:
    SwfHelperTest() {
        // The parent joins the root before the listener is attached, so its own arrival is not
        // counted and announced starts from 0.
        harness.root->addChild(parent);
        parent->addEventListener(platform::DisplayEvent::ADDED,
                                 [this](const platform::Event&) { ++announced; });
    }

    MySwf& layout() { return BaseWnd::s_commSwf(); }

    WindowHarness harness;
    // One shared instance, not a fresh helper for each test.
    SwfHelper& helper = SwfHelper::getInstance();
    std::shared_ptr<platform::Sprite> parent = std::make_shared<platform::Sprite>();
    int announced = 0;
    int triggered = 0;
    // Counts taps. It captures the fixture, so a button must not call it after the test has ended.
    SwfHelper::Handler count = [this](platform::Button&) { ++triggered; };
};

TEST_F(SwfHelperTest, ADottedPathWalksDownTheChildrenByName) {
    const auto root = std::make_shared<platform::Sprite>();
    // A money label serves as a ready-made subtree. It is renamed because it would otherwise carry
    // the name of its symbol, spr_silver.
    const auto silver = helper.createMoney(layout(), 5, false);
    silver->setName("silver");
    root->addQuiackChild(silver);
    const auto number = silver->getChildByName("txtnum");
    ASSERT_TRUE(number);

    // An empty path gives the root itself, even if that is no container, and a trailing dot is
    // ignored. A null root, a missing name or a step below a text field gives null.
    const struct {
        std::shared_ptr<platform::DisplayObject> root;
        const char* path;
        std::shared_ptr<platform::DisplayObject> expected;
    } cases[] = {
        {root, "silver.txtnum", number},
        {root, "silver", silver},
        {root, "", root},
        {number, "", number},
        {nullptr, "silver", nullptr},
        {root, "gold.txtnum", nullptr},
        {root, "silver.txtnum.more", nullptr},
        {root, "silver.", silver},
        {number, "txtnum", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(helper.getChildByName(c.root, c.path), c.expected) << '"' << c.path << '"';
    }
}

TEST_F(SwfHelperTest, ATextFieldIsFoundWithTheAutoScaleAskedFor) {
    const auto gold = helper.createMoney(layout(), 5);
    const auto field = helper.getTextFieldByName(gold, "txtnum");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->autoScale()) << "by default the text shrinks to fit";
    // The lookup itself writes the autoscale setting, so a later call for the same field overrides
    // an earlier one.
    helper.getTextFieldByName(gold, "txtnum", false);
    EXPECT_FALSE(field->autoScale());

    testsupport::LogCapture log;
    // A child of the wrong type and a missing child both give null. For the missing one, the
    // warning names the field and the container that was searched.
    EXPECT_EQ(helper.getTextFieldByName(gold, "icon"), nullptr) << "an image is no text field";
    EXPECT_EQ(helper.getTextFieldByName(gold, "txtname"), nullptr);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "not found: text field txtname in spr_gold"));
}

TEST_F(SwfHelperTest, CaptionButtonsShowTheirCaptionInBothSkins) {
    // Both builders share one signature, so a pointer to member function lets the same checks run
    // for each.
    const struct {
        std::shared_ptr<platform::Button> (SwfHelper::*build)(platform::LayoutLibrary&, const std::string&,
                                                              const std::string&, std::int32_t, std::int32_t,
                                                              SwfHelper::Handler, SwfHelper::Parent) const;
        const char* texture;
    } builders[] = {{&SwfHelper::createBlueBtn, "btn_blue"}, {&SwfHelper::createPinkBtn, "btn_pink"}};
    for (const auto& builder : builders) {
        const auto button =
            (helper.*builder.build)(layout(), "Confirm", "btnok", 165, 190, count, parent.get());

        EXPECT_EQ(button->name(), "btnok");
        EXPECT_EQ(button->x(), 165);
        EXPECT_EQ(button->y(), 190);
        EXPECT_EQ(button->parent(), parent.get());
        // The two skins hold separate captions, so a builder has to write both, or the text would
        // change while the button is pressed.
        for (const auto& skin : {button->upSkin(), button->downSkin()}) {
            const auto caption =
                std::dynamic_pointer_cast<platform::TextField>(helper.getChildByName(skin, "txtname"));
            ASSERT_TRUE(caption) << builder.texture;
            EXPECT_EQ(caption->text(), "Confirm");
        }
        // Child 0 of the skin is its picture, and its texture is what tells a blue button from a
        // pink one.
        const auto picture =
            std::dynamic_pointer_cast<platform::Image>(button->upSkin()->asContainer()->getChildAt(0));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->texture(), *harness.assets->getTexture("commonui", builder.texture));
    }
    EXPECT_EQ(announced, 0) << "builders add with the quiet add";
}

TEST_F(SwfHelperTest, TheHandlerRunsOnATapAndTheCloseButtonClosesItsWindow) {
    const auto tapped = helper.createBtn(layout(), "btn_help", "btnhelp", 10, 20, count, parent.get());
    harness.tap(*tapped);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(tapped->name(), "btnhelp");

    const auto window = std::make_shared<BaseWnd>();
    // The window is shown before the button is built into it, so that the tap can reach the button
    // on the stage.
    harness.viewManager->addView(window);
    // The button gets the window's own click listener, which turns the tap into a CLICK signal
    // whose type is CLICK_CLOSE.
    const auto close = helper.createCloseBtn(layout(), 895, 16, window->clickListener(), window.get());
    EXPECT_EQ(close->name(), "btnclose");
    std::string heard;
    window->addSignalListener(BaseWnd::CLICK,
                              [&](const std::any& value) { heard = ClickVO::of(value)->type; });
    harness.tap(*close);
    EXPECT_EQ(heard, BaseWnd::CLICK_CLOSE.name());
}

TEST_F(SwfHelperTest, AnInvisibleButtonCoversItsSizeAndCatchesTaps) {
    // The first pair of numbers is the size of the area, which has no picture to take it from.
    const auto area = helper.createUnvisibleBtn(layout(), 116, 116, 30, 40, "btnicon", count, parent.get());

    EXPECT_EQ(area->name(), "btnicon");
    EXPECT_DOUBLE_EQ(area->width(), 116);
    EXPECT_DOUBLE_EQ(area->height(), 116);
    harness.tap(*area);
    EXPECT_EQ(triggered, 1);
}

TEST_F(SwfHelperTest, AClipLetsTapsThroughToWhatLiesBelow) {
    // This button is added first and is 400 by 200, so the clip at (100, 80) lies over it. As the
    // clip is not touchable, the tap falls through to the button and is counted.
    const auto below = helper.createUnvisibleBtn(layout(), 400, 200, 0, 0, "btnbelow", count, parent.get());
    const auto clip = helper.createMovieclip(layout(), "mc_sysinfo", 100, 80, parent.get());

    EXPECT_FALSE(clip->touchable());
    EXPECT_EQ(clip->x(), 100);
    harness.tap(*clip);
    EXPECT_EQ(triggered, 1);
}

TEST_F(SwfHelperTest, MoneyLabelsShowTheAmountInTheirCurrency) {
    // Zero and negative amounts are written out as they are, neither hidden nor clamped.
    const struct {
        std::int32_t amount;
        bool gold;
        const char* symbol;
        const char* text;
    } cases[] = {
        {1250, true, "spr_gold", "1250"}, {0, false, "spr_silver", "0"}, {-3, true, "spr_gold", "-3"}};
    for (const auto& c : cases) {
        const auto money = helper.createMoney(layout(), c.amount, c.gold, 12, 34, parent.get());
        EXPECT_EQ(money->name(), c.symbol);
        EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(money->getChildByName("txtnum"))->text(),
                  c.text);
        EXPECT_EQ(money->y(), 34);
    }
    const auto sprite = helper.createSprite(layout(), "spr_wait", 5, 6, parent.get());
    EXPECT_EQ(sprite->name(), "spr_wait");
    EXPECT_EQ(sprite->x(), 5);
    // Three money labels from the loop and this sprite make four children.
    EXPECT_EQ(parent->numChildren(), 4);
}

TEST_F(SwfHelperTest, AHandlerIsAttachedToAButtonFoundByPath) {
    const auto window = std::make_shared<platform::Sprite>();
    const auto bar = std::make_shared<platform::Sprite>();
    bar->setName("menuitems");
    window->addQuiackChild(bar);
    // Built with an empty handler, so the tap below can be counted only through the one that
    // configBtnHandler attaches.
    helper.createBtn(layout(), "btn_blue", "btnegg", 0, 0, {}, bar.get());
    // The parent is already on the stage, so adding the window to it brings the nested button
    // within reach of a tap.
    parent->addQuiackChild(window);

    const auto found = helper.configBtnHandler(window, "menuitems.btnegg", count);
    ASSERT_TRUE(found);
    harness.tap(*found);
    EXPECT_EQ(triggered, 1);

    testsupport::LogCapture log;
    EXPECT_EQ(helper.configBtnHandler(window, "menuitems", count), nullptr) << "a sprite is no button";
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "not found: button menuitems"));
}

} // namespace
} // namespace vexar
