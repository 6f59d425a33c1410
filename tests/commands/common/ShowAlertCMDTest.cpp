/*
 * Checks how an alert is routed and queued. ShowAlertCMD::isToast is first tried on its own with
 * bare records; the fixture then raises SHOW_ALERT through a dispatcher that has the command and
 * the box mediator installed. Toasts are read back from the log and timed by advancing the harness
 * clock, boxed alerts through the cached MessageBox and the view manager's stack. An answer is a
 * tap on a button of the box, which raises the record's event and lets the next waiting alert in.
 */
#include "commands/common/ShowAlertCMD.h"

#include "common/ClickVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "mediators/common/MessageBoxMediator.h"
#include "support/EventLog.h"
#include "support/LogCapture.h"
#include "support/WindowHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MessageBox.h"
#include "uis/common/SysInfoText.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

using platform::BeanAddition;
using testsupport::WindowHarness;

// What the OK of the test's alerts raises.
constexpr platform::EventKey<platform::NoData> EVT_FIRST{"EVT_FIRST"};
constexpr platform::EventKey<platform::NoData> EVT_SECOND{"EVT_SECOND"};
constexpr platform::EventKey<platform::NoData> EVT_THIRD{"EVT_THIRD"};

// Borrows a pooled record. A short text alone stays a toast, while an action, a confirmation or
// force sends it to the box. init takes force last, behind three slots these tests leave empty.
std::shared_ptr<MessageVO> record(const std::string& text, MessageVO::Action ok = {}, bool confirm = false,
                                  bool force = false) {
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text, confirm, std::move(ok), {}, {}, {}, force);
    return message;
}

class ShowAlertCMDTest : public testing::Test {
protected:
    ShowAlertCMDTest() {
        harness.add(BeanAddition::command<ShowAlertCMD>(EnumEventType::SHOW_ALERT));
        harness.add(BeanAddition::of(std::make_shared<MessageBoxMediator>()));
    }

    void alert(std::shared_ptr<MessageVO> message) {
        harness.dispatcher().dispatch(EnumEventType::SHOW_ALERT, message);
    }
    void alert(const std::string& text) { alert(record(text)); }

    std::vector<std::string> toastsStarted() const {
        std::vector<std::string> texts;
        for (const auto& line : log.lines()) {
            // The prefix is 13 characters long with its trailing space, so substr(13) leaves the
            // bare text: "show sysinfo Saved." gives "Saved.".
            if (line.level == platform::LogLevel::Info && line.message.starts_with("show sysinfo ")) {
                texts.push_back(line.message.substr(13));
            }
        }
        return texts;
    }
    std::shared_ptr<MessageBox> box() const { return cachedWindow<MessageBox>(); }
    void answer(const char* button) {
        // A failed ASSERT leaves only this helper, not the calling test, but it keeps a null box
        // from being dereferenced on the next line.
        ASSERT_TRUE(box());
        harness.tap(*box()->getChildByName(button));
    }
    const TQViewManager& views() const { return *harness.viewManager; }

    // Declared before the harness, so it is constructed first and destroyed last and outlives
    // whatever the harness does while closing down.
    testsupport::LogCapture log;
    WindowHarness harness;
};

// The rows sit on both sides of the limits: en still toasts at 79 units and not at 80, cn_s and
// cn_t still at 30 and not at 31. An empty text is a toast too.
TEST(ShowAlertRouting, ShortPlainMessagesAreToastsByTheLimitOfTheLanguage) {
    const std::string emoji = "\xF0\x9F\x98\x80"; // two UTF-16 units
    // Fifteen of these make 60 bytes, 15 code points and 30 UTF-16 units. Only the last count
    // lands on the limit, so the added "a" tips it to 31; counting bytes would refuse both texts
    // and counting code points would accept both.
    std::string fifteenEmoji;
    for (int i = 0; i < 15; ++i) {
        fifteenEmoji += emoji;
    }
    const struct {
        const char* language;
        std::string text;
        bool toast;
    } cases[] = {
        {"en", std::string(79, 'a'), true},
        {"en", std::string(80, 'a'), false},
        {"de", std::string(79, 'a'), true},
        {"es", std::string(80, 'a'), false},
        {"cn_s", std::string(30, 'a'), true},
        {"cn_s", std::string(31, 'a'), false},
        {"cn_t", fifteenEmoji, true},
        {"cn_t", fifteenEmoji + "a", false},
        {"en", "", true},
        // The markup counts: 81 units, of which 52 show.
        {"en", "<font color=\"#FF0000\">" + std::string(52, 'a') + "</font>", false},
    };
    for (const auto& c : cases) {
        GlobalConfig::g_language = c.language;
        MessageVO message;
        message.init(c.text);
        EXPECT_EQ(ShowAlertCMD::isToast(message), c.toast) << c.language << " " << c.text.size() << " bytes";
    }
    // Leaves the process-wide language at en for later tests, whichever row of the table comes
    // last.
    GlobalConfig::g_language = "en";
}

TEST(ShowAlertRouting, AnOKEventAForceOrAConfirmationAlwaysOpensTheBox) {
    // All four texts are far below the limit, so each record is kept from being a toast by its one
    // extra property alone.
    MessageVO withEvent;
    withEvent.init("Short", false, platform::DeferredEvent::of(EnumEventType::QUIT_GAME, false));
    MessageVO withFunction;
    withFunction.init("Short", false, MessageVO::Callback([](const std::any&) {}));
    MessageVO forced;
    forced.init("Short", false, {}, {}, {}, {}, true);
    MessageVO confirmation;
    confirmation.init("Short", true);
    for (const MessageVO* message : {&withEvent, &withFunction, &forced, &confirmation}) {
        EXPECT_FALSE(ShowAlertCMD::isToast(*message));
    }
}

TEST_F(ShowAlertCMDTest, AToastGivesItsRecordBackAtOnceAndShowsOnTheSystemLayer) {
    // The test keeps its own pointer to the record, which is how it can see the text cleared after
    // the command has handed the record back.
    const auto message = record("Saved.");
    alert(message);

    EXPECT_EQ(message->message, "") << "back in the pool, cleared";
    EXPECT_EQ(toastsStarted(), std::vector<std::string>{"Saved."});
    const auto& layer = *harness.viewManager->layer(TQViewManager::SYSINFO_LAYER);
    ASSERT_EQ(layer.numChildren(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<SysInfoText>(layer.getChildAt(0)));
    EXPECT_FALSE(box()) << "no box for a toast";
}

TEST_F(ShowAlertCMDTest, ToastsStartOneEvery500msInTheOrderRaised) {
    for (const char* text : {"1", "2", "3", "4", "5"}) {
        alert(text);
    }
    EXPECT_EQ(toastsStarted(), std::vector<std::string>{"1"}) << "the first toast of the run shows at once";

    // The checks fall 490, 510 and 2010 ms after the first toast. The ticks at 500, 1000, 1500 and
    // 2000 release one toast each, so the four that had to queue are all out by the last check.
    harness.advance(490);
    EXPECT_EQ(toastsStarted().size(), 1u);
    harness.advance(20);
    EXPECT_EQ(toastsStarted().size(), 2u);
    harness.advance(1500);
    EXPECT_EQ(toastsStarted(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(ShowAlertCMD::s_vecMsg.empty());
}

TEST_F(ShowAlertCMDTest, ALaterToastWaitsForTheNextTickEvenWithAnEmptyQueue) {
    alert("first");
    harness.advance(700);
    alert("later");
    EXPECT_EQ(toastsStarted().size(), 1u);

    // The clock reaches 990 and then 1010 ms. The tick at 500 found nothing to show and the next
    // comes at 1000, so the toast raised at 700 waits 300 ms although more than 500 ms have passed
    // since the first.
    harness.advance(290);
    EXPECT_EQ(toastsStarted().size(), 1u);
    harness.advance(20);
    EXPECT_EQ(toastsStarted(), (std::vector<std::string>{"first", "later"}));
}

TEST_F(ShowAlertCMDTest, TheBoxOpensModalOverTheWindowsWithoutHidingThem) {
    const auto city = std::make_shared<platform::Sprite>();
    harness.viewManager->addView(city, TQViewManager::UI_LAYER, {.modal = true});
    alert(record("Sell it?", {}, true));

    const auto shown = box();
    ASSERT_TRUE(shown);
    EXPECT_EQ(GlobalVar::g_Views.at("MessageBox"), shown);
    ASSERT_FALSE(views().stackView().empty());
    const auto& top = views().stackView().back();
    EXPECT_EQ(top.view, shown);
    EXPECT_TRUE(top.modal);
    EXPECT_FALSE(top.bhide);
    EXPECT_EQ(shown->parent(), views().modalLayer().get());
    EXPECT_TRUE(views().dimLayer()->visible());
    EXPECT_TRUE(views().layer(TQViewManager::UI_LAYER)->visible())
        << "the city stays visible behind the dim layer";
    // Visible but not touchable: the layer is still drawn, while taps must not reach the windows
    // behind the box.
    EXPECT_FALSE(views().layer(TQViewManager::UI_LAYER)->touchable());
    EXPECT_TRUE(toastsStarted().empty());
}

TEST_F(ShowAlertCMDTest, OneBoxServesEveryBoxedAlert) {
    alert(record("first", platform::DeferredEvent(EVT_FIRST)));
    const auto first = box();
    // Answering closes the box but leaves it in the cache, so the second alert must reopen the
    // same object with a new record. That record has no action and gets its box from the confirm
    // flag.
    answer("btnok");
    alert(record("second", {}, true));

    EXPECT_EQ(box(), first);
    EXPECT_TRUE(ShowAlertCMD::isOpen(views(), *first));
    EXPECT_EQ(box()->data()->message, "second");
}

TEST_F(ShowAlertCMDTest, ABoxedAlertRaisedWhileTheBoxIsOpenWaitsAndKeepsEveryAction) {
    testsupport::EventLog events(harness.dispatcher(), {"EVT_FIRST", "EVT_SECOND", "EVT_THIRD"});
    alert(record("first", platform::DeferredEvent(EVT_FIRST)));
    alert(record("second", platform::DeferredEvent(EVT_SECOND)));
    // Carries both an event and the confirm flag, so the later check of btncancel shows that a
    // waiting record's own settings are applied to the reused box.
    alert(record("third", platform::DeferredEvent(EVT_THIRD), true));

    EXPECT_EQ(box()->data()->message, "first") << "the open box keeps its record";
    answer("btnok");
    EXPECT_EQ(events.types(), std::vector<std::string>{"EVT_FIRST"});
    ASSERT_TRUE(ShowAlertCMD::isOpen(views(), *box())) << "the next waiting alert shows at once";
    EXPECT_EQ(box()->data()->message, "second");
    answer("btnok");
    EXPECT_EQ(box()->data()->message, "third");
    EXPECT_TRUE(box()->getChildByName("btncancel")->visible());
    answer("btnok");

    EXPECT_EQ(events.types(), (std::vector<std::string>{"EVT_FIRST", "EVT_SECOND", "EVT_THIRD"}));
    EXPECT_FALSE(ShowAlertCMD::isOpen(views(), *box()));
}

TEST_F(ShowAlertCMDTest, TheBoxOpensAboveAModalLoadingWindowWhichIsModalAgainAfterTheAnswer) {
    const auto loading = std::make_shared<platform::Sprite>();
    harness.viewManager->addView(loading, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});
    alert(record("Failed to load resource x", platform::DeferredEvent(EVT_FIRST)));
    EXPECT_EQ(views().stackView().back().view, box());
    // The modal layer holds the top modal view. Opening the box sends the loading window back to
    // the UI layer, and the answer brings it up again.
    EXPECT_EQ(loading->parent(), harness.viewManager->layer(TQViewManager::UI_LAYER).get());

    answer("btnok");

    EXPECT_EQ(views().stackView().back().view, loading);
    EXPECT_EQ(loading->parent(), views().modalLayer().get());
    EXPECT_FALSE(views().layer(TQViewManager::UI_LAYER)->touchable());
    EXPECT_TRUE(views().dimLayer()->visible());
}

TEST_F(ShowAlertCMDTest, AnAlertWithoutARecordIsReportedAndIgnored) {
    // Dispatching by name() accepts a payload of another type, here a string in place of a
    // MessageVO pointer. The command finds no record in it, logs the error and shows neither toast
    // nor box.
    harness.dispatcher().dispatch(EnumEventType::SHOW_ALERT.name(), std::string("Saved."));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "ShowAlertCMD: event SHOW_ALERT carries no data"));
    EXPECT_TRUE(toastsStarted().empty());
    EXPECT_FALSE(box());
}

} // namespace
} // namespace vexar
