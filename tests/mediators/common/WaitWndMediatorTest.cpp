/*
 * Runs the life of the wait window on simulated time: showing it starts a named watchdog, a remove
 * request ends both, and about 20 seconds without one lead to a disconnection alert. The fixture
 * registers the show and alert commands and both mediators, and hands the harness's timers to the
 * wait mediator, so advancing the harness is what makes the watchdog fire. An event log keeps
 * removes, alerts and quits in the order they are raised, and the tests read it together with the
 * cached windows.
 */
#include "mediators/common/WaitWndMediator.h"

#include "commands/common/ShowAlertCMD.h"
#include "commands/common/ShowWaitCMD.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "mediators/common/MessageBoxMediator.h"
#include "support/EventLog.h"
#include "support/WindowHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MessageBox.h"
#include "uis/common/WaitWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

using platform::BeanAddition;
using testsupport::WindowHarness;

class WaitWndMediatorTest : public testing::Test {
protected:
    WaitWndMediatorTest() {
        harness.add(BeanAddition::command<ShowWaitCMD>(EnumEventType::SHOW_WAIT));
        harness.add(BeanAddition::command<ShowAlertCMD>(EnumEventType::SHOW_ALERT));
        harness.add(BeanAddition::of(std::make_shared<WaitWndMediator>(harness.timers)));
        harness.add(BeanAddition::of(std::make_shared<MessageBoxMediator>()));
    }

    void showWait() { harness.dispatcher().dispatch(EnumEventType::SHOW_WAIT); }
    void removeWait() { harness.dispatcher().dispatch(EnumEventType::REMOVE_WAIT); }
    std::shared_ptr<WaitWnd> window() const {
        return std::dynamic_pointer_cast<WaitWnd>(GlobalVar::g_Views["WaitWnd"]);
    }
    // Asks for a parent as well as a cached window, so that one still held in the view table but
    // taken off its layer counts as not shown.
    bool waitShown() const { return window() && window()->parent(); }
    bool alerted() const {
        const auto types = events.types();
        return std::find(types.begin(), types.end(), EnumEventType::SHOW_ALERT.name()) != types.end();
    }

    WindowHarness harness;
    // Has to be declared after harness, whose dispatcher it uses, since members are built in the
    // order of declaration. It is therefore listening before the constructor body registers any
    // command.
    testsupport::EventLog events{harness.dispatcher(),
                                 {EnumEventType::REMOVE_WAIT.name(), EnumEventType::SHOW_ALERT.name(),
                                  EnumEventType::QUIT_GAME.name()}};
};

TEST_F(WaitWndMediatorTest, NoAnswerIn20sEndsInTheDisconnectionAlertWhoseOKQuits) {
    showWait();
    harness.advance(19990);
    EXPECT_TRUE(waitShown());
    EXPECT_FALSE(alerted());

    // 19990 + 10 makes exactly 20000 ms, so the alert must come at the limit and not 10 ms before
    // it.
    harness.advance(10);
    // The order matters: a wait window still on display would take the hits meant for the box, and
    // the alert's OK could not be tapped.
    EXPECT_EQ(events.types(), (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(),
                                                        EnumEventType::SHOW_ALERT.name()}));
    EXPECT_FALSE(waitShown());
    EXPECT_EQ(harness.timers.check(WaitWndMediator::WAIT_CHECK), -1);
    const auto box = cachedWindow<MessageBox>();
    ASSERT_TRUE(box && ShowAlertCMD::isOpen(*harness.viewManager, *box))
        << "an alert with an OK event is boxed";
    EXPECT_EQ(box->data()->message, "Game is disconnected.");
    EXPECT_FALSE(box->data()->bConfirm);

    harness.tap(*box->getChildByName("btnok"));
    ASSERT_EQ(events.types().back(), EnumEventType::QUIT_GAME.name());
    EXPECT_FALSE(std::any_cast<bool>(events.entries().back().data)) << "the quit keeps the platform login";
}

TEST_F(WaitWndMediatorTest, OneRemoveEndsTheWaitHoweverOftenItWasShown) {
    showWait();
    showWait();
    ASSERT_EQ(harness.viewManager->layer(TQViewManager::MASK_LAYER)->numChildren(), 1);
    removeWait();

    EXPECT_FALSE(waitShown());
    // 25 s is past the limit counted from either show, so the silence proves that the remove
    // stopped the watchdog and not just the window.
    harness.advance(25000);
    EXPECT_FALSE(alerted());
}

TEST_F(WaitWndMediatorTest, ShowingTheWaitAgainKeepsTheFirstWatchdog) {
    showWait();
    harness.advance(15000);
    showWait();
    // 15000 + 5010 is 20010 ms after the first show but only 5010 ms after the second; a restarted
    // watchdog would still be silent here.
    harness.advance(5010);

    EXPECT_TRUE(alerted()) << "20 s after the first show";
}

TEST_F(WaitWndMediatorTest, AWaitShownAfterARemoveHasItsOwnFull20s) {
    showWait();
    harness.advance(19000);
    removeWait();
    harness.advance(200);
    showWait();

    // The 500 ms units keep counting from the first show, so the new watchdog fires on the 40th
    // unit after the second show: 19.8 s later.
    harness.advance(19700);
    // The second show came at 19200 ms, so the next units fall at 19500, 20000 and so on, and the
    // 40th at 39000. The clock now stands at 38900; the 110 ms below take it to 39010, just past
    // that unit.
    EXPECT_FALSE(alerted()) << "not at 20 s after the first show";
    harness.advance(110);
    EXPECT_TRUE(alerted());
}

TEST_F(WaitWndMediatorTest, StoppingTheWatchdogByNameLeavesTheWaitUntilItsRemove) {
    showWait();
    harness.timers.removeTimer(WaitWndMediator::WAIT_CHECK);
    // Three times the limit, which shows that the window does not depend on the timer to stay up.
    harness.advance(60000);

    EXPECT_TRUE(waitShown());
    EXPECT_FALSE(alerted());
    removeWait();
    EXPECT_FALSE(waitShown());
}

TEST_F(WaitWndMediatorTest, ABoxOpenedDuringTheWaitLiesBelowTheWaitWindow) {
    showWait();
    auto message = ObjectPool::borrow<MessageVO>();
    message->init("Sell it?", true);
    harness.dispatcher().dispatch(EnumEventType::SHOW_ALERT, message);

    const platform::Point spinner{480, 320};
    const auto hit = harness.stage->hitTest(spinner);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->isInside(*window())) << "the wait window is drawn and hit above the box";
    // Proves that the box covers the point too, so the hit above was decided by the order of the
    // layers and not by a box lying elsewhere.
    EXPECT_TRUE(cachedWindow<MessageBox>()->getBounds(nullptr).contains(spinner));

    removeWait();
    EXPECT_TRUE(harness.stage->hitTest(spinner)->isInside(*cachedWindow<MessageBox>()));
}

TEST_F(WaitWndMediatorTest, ARemoveWithoutAWaitWindowIsIgnored) {
    removeWait();
    EXPECT_FALSE(window());
    // The log hears the request itself even though there is nothing to remove; the point is that
    // no alert follows it.
    EXPECT_EQ(events.types(), std::vector<std::string>{EnumEventType::REMOVE_WAIT.name()});
}

} // namespace
} // namespace vexar
