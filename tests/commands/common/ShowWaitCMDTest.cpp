/*
 * Raises SHOW_WAIT and follows one WaitWnd through its first showing, hiding and removal. Off the
 * display tree the window is added to the mask layer and announced to the watcher; while it is
 * still on the tree it is only made visible. The watcher's counter tells the two paths apart.
 */
#include "commands/common/ShowWaitCMD.h"

#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "support/ViewAnnouncements.h"
#include "support/WindowHarness.h"
#include "uis/common/WaitWnd.h"

#include <gtest/gtest.h>
#include <memory>

namespace vexar {
namespace {

class ShowWaitCMDTest : public testing::Test {
protected:
    ShowWaitCMDTest() {
        harness.add(platform::BeanAddition::command<ShowWaitCMD>(EnumEventType::SHOW_WAIT));
        // watcher is declared below the harness, but both are initialized before this body runs,
        // so the bean is not null here.
        harness.add(platform::BeanAddition::of(watcher));
    }

    void showWait() { harness.dispatcher().dispatch(EnumEventType::SHOW_WAIT); }
    std::shared_ptr<WaitWnd> cached() const {
        return std::dynamic_pointer_cast<WaitWnd>(GlobalVar::g_Views["WaitWnd"]);
    }
    platform::Sprite& mask() const { return *harness.viewManager->layer(TQViewManager::MASK_LAYER); }

    testsupport::WindowHarness harness;
    std::shared_ptr<testsupport::ViewAnnouncements<WaitWnd>> watcher =
        std::make_shared<testsupport::ViewAnnouncements<WaitWnd>>();
};

TEST_F(ShowWaitCMDTest, TheWaitWindowGoesToTheMaskLayerAndIsAnnounced) {
    showWait();

    const auto window = cached();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parent(), &mask());
    EXPECT_EQ(watcher->added, 1);
    EXPECT_TRUE(window->getChildByName("spr_wait"));
    EXPECT_TRUE(harness.viewManager->stackView().empty()) << "the mask layer keeps no stack";
}

TEST_F(ShowWaitCMDTest, AWaitWindowOnTheDisplayTreeIsOnlyMadeVisible) {
    showWait();
    const auto window = cached();
    // Hidden but still a child of the mask layer, so the next request takes the path without an
    // announcement.
    window->setVisible(false);
    showWait();

    EXPECT_TRUE(window->visible());
    EXPECT_EQ(watcher->added, 1) << "no second announcement, so the watchdog runs on";
    EXPECT_EQ(mask().numChildren(), 1);
}

TEST_F(ShowWaitCMDTest, TheCachedWindowIsReusedAndAnnouncedAgainAfterItsRemoval) {
    showWait();
    const auto first = cached();
    // Removal leaves the window in g_Views, so the next request finds the same object, adds it
    // again and brings the count to 2.
    harness.viewManager->removeView(first, TQViewManager::MASK_LAYER);
    showWait();

    EXPECT_EQ(cached(), first);
    EXPECT_EQ(first->parent(), &mask());
    EXPECT_EQ(watcher->added, 2);
}

} // namespace
} // namespace vexar
