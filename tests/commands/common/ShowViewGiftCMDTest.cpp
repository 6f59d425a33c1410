/*
 * Raises SHOW_VIEWGIFT above a modal feature window and checks the viewer that ShowViewGiftCMD
 * opens: its place on the view stack and the modal layer, and the entries built from the bundle.
 * The viewer is found again through the GlobalVar::g_Views cache, so a second event refills it
 * instead of stacking another, while an event without a ViewGiftParam opens nothing.
 */
#include "commands/common/ShowViewGiftCMD.h"

#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "platform/container/BeanAddition.h"
#include "support/GiftFixture.h"
#include "support/LogCapture.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewGiftWnd.h"

#include <gtest/gtest.h>
#include <memory>

namespace vexar {
namespace {

class ShowViewGiftCMDTest : public icontest::GiftTest {
protected:
    ShowViewGiftCMDTest() {
        harness.add(platform::BeanAddition::command<ShowViewGiftCMD>(EnumEventType::SHOW_VIEWGIFT));
        harness.viewManager->addView(feature, TQViewManager::UI_LAYER, {.modal = true});
    }

    std::shared_ptr<ViewGiftWnd> cached() const {
        // operator[] adds a null entry when the name is missing and the cast of null gives null,
        // so this can be asked before a viewer has been opened.
        return std::dynamic_pointer_cast<ViewGiftWnd>(GlobalVar::g_Views["ViewGiftWnd"]);
    }

    // This initializer runs before the constructor body, which already adds the window to the UI
    // layer.
    std::shared_ptr<BaseWnd> feature = std::make_shared<BaseWnd>();
};

TEST_F(ShowViewGiftCMDTest, TheViewerOpensModalOverTheDimmedWindowsBelow) {
    harness.dispatcher().dispatch(
        EnumEventType::SHOW_VIEWGIFT.name(),
        ViewGiftParam::of(bundle({gift(EnumGiftType::GOLD, 5)}), TextKey::GOODS_SHOW));

    const auto window = cached();
    ASSERT_TRUE(window);
    const auto& top = harness.viewManager->stackView().back();
    EXPECT_EQ(top.view, window);
    EXPECT_TRUE(top.modal);
    EXPECT_FALSE(top.bhide);
    EXPECT_EQ(window->parent(), harness.viewManager->modalLayer().get());
    EXPECT_TRUE(harness.viewManager->dimLayer()->visible());
    EXPECT_TRUE(feature->visible());
    EXPECT_EQ(window->entries().size(), 1u);
    EXPECT_EQ(window->scaleX(), 0) << "titled as a receipt, it pops in";
}

TEST_F(ShowViewGiftCMDTest, ABundleWhileTheViewerShowsRefillsTheSameWindow) {
    harness.dispatcher().dispatch(
        EnumEventType::SHOW_VIEWGIFT.name(),
        ViewGiftParam::of(bundle({gift(EnumGiftType::GOLD, 5)}), TextKey::GIFT_SHOW));
    const auto first = cached();
    harness.dispatcher().dispatch(
        EnumEventType::SHOW_VIEWGIFT.name(),
        ViewGiftParam::of(bundle({gift(EnumGiftType::SILVER, 1), gift(EnumGiftType::EXP, 3)}),
                          TextKey::AWARD));

    EXPECT_EQ(cached(), first);
    EXPECT_EQ(harness.viewManager->stackView().size(), 2u) << "the feature window and the viewer, once";
    // Index 1 exists only in the second bundle, so the EXP count of 3 shows that the refill
    // reached the first window.
    EXPECT_EQ(first->entries()[1]->data()->count, 3);
}

TEST_F(ShowViewGiftCMDTest, AnEmptiedCacheEntryGetsANewWindow) {
    // A key with a null pointer is not the same as a missing key: the command must take it for no
    // window and build one.
    GlobalVar::g_Views["ViewGiftWnd"] = nullptr;
    harness.dispatcher().dispatch(EnumEventType::SHOW_VIEWGIFT,
                                  ViewGiftParam{nullptr, "Award", std::nullopt});

    ASSERT_TRUE(cached());
    EXPECT_TRUE(cached()->entries().empty()) << "no bundle, no entries";
}

TEST_F(ShowViewGiftCMDTest, AnEventWithoutItsPayloadOpensNothing) {
    testsupport::LogCapture log;
    harness.dispatcher().dispatch(EnumEventType::SHOW_VIEWGIFT.name(), std::string("GOODS_SHOW"));

    EXPECT_FALSE(cached());
    EXPECT_TRUE(
        log.contains(platform::LogLevel::Error, "ShowViewGiftCMD: event SHOW_VIEWGIFT carries no data"));
}

} // namespace
} // namespace vexar
