/*
 * Follows an alert from the event that asks for it to the player's answer. ShowAlertCMD puts the
 * record into one cached box, and MessageBoxMediator handles the buttons: it closes the box, gives
 * the record back to its pool, and raises the chosen event or calls the chosen function. Alerts
 * raised while the box is open wait their turn. The log records the answers, while the watcher
 * counts how often the box is announced as a new view.
 */
#include "mediators/common/MessageBoxMediator.h"

#include "commands/common/ShowAlertCMD.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "services/SocketService.h"
#include "support/EventLog.h"
#include "support/ViewAnnouncements.h"
#include "support/WindowHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MessageBox.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace vexar {
namespace {

using platform::BeanAddition;
using testsupport::WindowHarness;

// The answers of the test's box, each with a number.
constexpr platform::EventKey<std::int32_t> SELL{"4290"};
// The two names must differ, since the log tells the answers apart by name.
constexpr platform::EventKey<std::int32_t> KEEP{"4291"};

class MessageBoxMediatorTest : public testing::Test {
protected:
    // The body runs after all members are built, so watcher is ready to be added here. harness has
    // to stay declared before events, which takes its dispatcher.
    MessageBoxMediatorTest() {
        harness.add(BeanAddition::command<ShowAlertCMD>(EnumEventType::SHOW_ALERT));
        harness.add(BeanAddition::of(std::make_shared<MessageBoxMediator>()));
        harness.add(BeanAddition::of(watcher));
    }

    // The returned record belongs to the pool again once the box is answered; after that it is
    // only good for checking that it was emptied.
    std::shared_ptr<MessageVO> show(MessageVO::Action ok, std::any okParam = {},
                                    MessageVO::Action cancel = {}, std::any cancelParam = {}) {
        auto message = ObjectPool::borrow<MessageVO>();
        message->init("Sell the mech?", true, std::move(ok), std::move(okParam), std::move(cancel),
                      std::move(cancelParam));
        harness.dispatcher().dispatch(EnumEventType::SHOW_ALERT, message);
        return message;
    }
    std::shared_ptr<MessageBox> box() const { return cachedWindow<MessageBox>(); }
    // Needs an earlier show: until the first alert there is no cached box to tap.
    void answer(const char* button) { harness.tap(*box()->getChildByName(button)); }
    // A closed box stays in the cache, so its existence alone doesn't mean it is open.
    bool boxOpen() const { return box() && ShowAlertCMD::isOpen(*harness.viewManager, *box()); }

    WindowHarness harness;
    std::shared_ptr<testsupport::ViewAnnouncements<MessageBox>> watcher =
        std::make_shared<testsupport::ViewAnnouncements<MessageBox>>();
    testsupport::EventLog events{harness.dispatcher(),
                                 {SELL.name(), KEEP.name(), EnumEventType::QUIT_GAME.name()}};
};

TEST_F(MessageBoxMediatorTest, OKClosesTheBoxForReuseAndRaisesItsEventWithItsData) {
    const auto message =
        show(platform::DeferredEvent::of(SELL, 17), {}, platform::DeferredEvent::of(KEEP, 18));
    answer("btnok");

    ASSERT_EQ(events.types(), std::vector<std::string>{"4290"});
    EXPECT_EQ(std::any_cast<std::int32_t>(events.entries()[0].data), 17);
    EXPECT_FALSE(boxOpen());
    EXPECT_FALSE(box()->visible());
    EXPECT_EQ(box()->parent(), harness.viewManager->layer(TQViewManager::UI_LAYER).get()) << "kept hidden";
    // The event still arrived with its 17, so its data must not depend on the record after it has
    // been emptied.
    EXPECT_EQ(message->message, "") << "the record went back to its pool";
    EXPECT_FALSE(harness.viewManager->dimLayer()->visible());
}

TEST_F(MessageBoxMediatorTest, CancelRaisesTheCancelEventAndNothingMore) {
    show(platform::DeferredEvent::of(SELL, 17), {}, platform::DeferredEvent::of(KEEP, 18));
    answer("btncancel");

    ASSERT_EQ(events.types(), std::vector<std::string>{"4291"});
    EXPECT_EQ(std::any_cast<std::int32_t>(events.entries()[0].data), 18);

    // No cancel action this time. The count of 1 is the 4291 from the first box, so the second tap
    // added nothing.
    show(platform::DeferredEvent::of(SELL, 17));
    answer("btncancel");
    EXPECT_EQ(events.types().size(), 1u) << "a cancel without an event only closes the box";
    EXPECT_FALSE(boxOpen());
}

TEST_F(MessageBoxMediatorTest, AFunctionIsCalledWithItsDataInsteadOfAnEvent) {
    std::any received;
    int calls = 0;
    show(MessageVO::Callback([&](const std::any& param) {
             received = param;
             ++calls;
         }),
         std::string("mech 7"));
    answer("btnok");

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(std::any_cast<std::string>(received), "mech 7");
    // Function and event exclude each other: the log stays empty.
    EXPECT_TRUE(events.entries().empty());
}

// The action asks again while the first answer is still being handled. The box must therefore be
// closed before the action runs, as closing it afterwards would hide the second question.
TEST_F(MessageBoxMediatorTest, AnActionThatRaisesABoxedAlertGetsTheSameBoxShownAgain) {
    const auto again = [this](const std::any&) {
        auto next = ObjectPool::borrow<MessageVO>();
        next->init("Really sell it?", true, platform::DeferredEvent::of(SELL, 17));
        harness.dispatcher().dispatch(EnumEventType::SHOW_ALERT, next);
    };
    show(MessageVO::Callback(again));
    const auto first = box();
    answer("btnok");

    EXPECT_EQ(box(), first);
    EXPECT_TRUE(boxOpen());
    EXPECT_TRUE(box()->visible());
    EXPECT_EQ(box()->data()->message, "Really sell it?");
    answer("btnok");
    EXPECT_EQ(events.types(), std::vector<std::string>{"4290"});
    EXPECT_EQ(watcher->added, 1) << "shown again from the cache without a new announcement";
}

TEST_F(MessageBoxMediatorTest, ABoxShownAgainAfterLeavingTheDisplayTreeIsAnsweredOnce) {
    show(platform::DeferredEvent::of(SELL, 17));
    const auto first = box();
    // A real removal, unlike the hiding done by an answer, so the next show announces the box
    // again. Handlers attached a second time would make one tap raise SELL twice.
    harness.viewManager->removeView(first, TQViewManager::UI_LAYER);

    show(platform::DeferredEvent::of(SELL, 17));
    answer("btnok");
    EXPECT_EQ(events.types(), std::vector<std::string>{"4290"});
    EXPECT_EQ(watcher->added, 2);
}

TEST_F(MessageBoxMediatorTest, AlertsLeftWaitingByAHiddenUILayerShowAgainBeforeTheLostConnection) {
    show(platform::DeferredEvent::of(SELL, 17));
    // The box is taken by the first alert, so this one waits.
    show(platform::DeferredEvent::of(KEEP, 18));
    // Entering the city hides every window of the UI layer for reuse, the open box included.
    harness.viewManager->removeAll(TQViewManager::UI_LAYER, {.keepHidden = true});
    ASSERT_FALSE(boxOpen());

    SocketService::alertLostConnection(harness.dispatcher());
    ASSERT_TRUE(boxOpen()) << "the next alert opens the box with the oldest waiting record";
    EXPECT_TRUE(box()->visible());
    answer("btnok");
    // KEEP answers first: the SELL record that was open when the layer was hidden is dropped, and
    // only the waiting ones return.
    EXPECT_EQ(events.types(), std::vector<std::string>{"4291"});

    // The first answer brings up the next record without a new alert, so the lost connection comes
    // last and its OK raises QUIT_GAME.
    ASSERT_TRUE(boxOpen());
    EXPECT_EQ(box()->data()->message, GlobalString::CS_DISCONNECT);
    answer("btnok");
    EXPECT_EQ(events.types(), (std::vector<std::string>{"4291", EnumEventType::QUIT_GAME.name()}));
    EXPECT_FALSE(boxOpen());
}

} // namespace
} // namespace vexar
