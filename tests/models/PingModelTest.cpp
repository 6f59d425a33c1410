// The server clock as display frames advance it, and the ping with its checks, on a frame loop
// driven by a manual clock.
#include "models/PingModel.h"

#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "platform/store/StoreFolder.h"
#include "services/SocketServiceHarness.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "tqfw/util/Cookie.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nettest::EventLog;
using platform::LogLevel;
using vexar::EnumEventType;
using vexar::GlobalVar;
using vexar::PingModel;

namespace {

// Has the shape in which a pending receipt is stored: an object with the two text fields id and
// receipt.
nlohmann::json receipt(const std::string& id, const std::string& data) {
    return {{"id", id}, {"receipt", data}};
}

// The harness supplies the container, the fake game connection and the frame loop. The connection
// stays down until a test calls open, and time stands still until it runs a frame.
class PingModelTest : public ::testing::Test, public nettest::FakeSocketHarness {
protected:
    PingModelTest() {
        add(platform::BeanAddition::of(model));
        vexar::Cookie::setup(stores, nullptr);
    }

    // These are globals that would carry over into the next test. NaN is the server time's state
    // before any time has been received, so the clock is put back to that and not to 0.
    ~PingModelTest() override {
        vexar::Cookie::setup(nullptr, nullptr);
        vexar::GlobalConfig::g_bForAudit = false;
        GlobalVar::g_ServerTime = std::nan("");
    }

    void frames(int count, std::int64_t ms) {
        for (int i = 0; i < count; ++i) {
            frame(ms);
        }
    }

    // The log also records the notice, payment and alert events, so the type is checked first:
    // any_cast throws when the data is not a double.
    std::vector<double> clockTicks() const {
        std::vector<double> times;
        for (const auto& entry : events.entries()) {
            if (entry.type == EnumEventType::UPDATE_SERVER_TIME.name()) {
                times.push_back(std::any_cast<double>(entry.data));
            }
        }
        return times;
    }

    // A ping is four bytes on the wire, so the bytes written divided by 4 give the number of
    // pings, provided nothing else is sent.
    std::size_t pings() const { return game->written().size() / 4; }

    // Where the top-up feature keeps them: the protected store "VexarMobile".
    void storeReceipts(nlohmann::json data) { stores->openProtected("VexarMobile")->set("pay", std::move(data)); }

    testsupport::TempFolder temp;
    // Declared after the temporary folder, so the stores are gone before the folder is removed.
    std::shared_ptr<platform::StoreFolder> stores = std::make_shared<platform::StoreFolder>(temp.path());
    std::shared_ptr<PingModel> model = std::make_shared<PingModel>();
    EventLog events{dispatcher(),
                    {EnumEventType::UPDATE_SERVER_TIME.name(), EnumEventType::CHECK_NOTIFY.name(),
                     EnumEventType::CHECK_PAY.name(), EnumEventType::SHOW_ALERT.name()}};
};

} // namespace

// Frames of 750 ms reach 1000.75, 1001.5, 1002.25 and 1003.0. The first is short of a whole
// second; each later one is at least a second past the mark, which moves on by whole seconds. The
// tick carries the exact time, not the rounded one.
TEST_F(PingModelTest, TheClockRunsWithTheFramesAndTicksOnEachWholeSecond) {
    model->initServerTime(1000);
    EXPECT_EQ(GlobalVar::g_ServerTime, 1000);
    std::vector<std::size_t> ticksAfterEachFrame;
    for (int i = 0; i < 4; ++i) {
        frame(750);
        ticksAfterEachFrame.push_back(clockTicks().size());
    }
    EXPECT_EQ(ticksAfterEachFrame, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(clockTicks(), (std::vector<double>{1001.5, 1002.25, 1003.0}));
    EXPECT_EQ(model->serverTime(), 1003.0);
    EXPECT_EQ(GlobalVar::g_ServerTime, 1003.0);
}

TEST_F(PingModelTest, AStallRaisesOneTickAndKeepsTheFractionForTheNext) {
    model->initServerTime(1000);
    // At 1003.5 the mark goes from 1000 to 1003 with a single tick. The next 400 ms reach 1003.9,
    // still under a second from the mark, and the last 100 ms complete it.
    frame(3500);
    EXPECT_EQ(clockTicks(), std::vector<double>{1003.5});
    frame(400);
    EXPECT_EQ(clockTicks().size(), 1u) << "the mark moved by the three whole seconds only";
    frame(100);
    EXPECT_EQ(clockTicks(), (std::vector<double>{1003.5, 1004.0}));
}

TEST_F(PingModelTest, TheClockStandsUntilTheFirstTimeAndANewTimeWins) {
    frames(10, 1000);
    EXPECT_TRUE(std::isnan(model->serverTime()));
    EXPECT_TRUE(clockTicks().empty());
    model->initServerTime(1000);
    // A second start replaces the time and must not add a second advance per frame, or one frame
    // of a second would end at 2002.
    model->initServerTime(2000);
    frame(1000);
    EXPECT_EQ(model->serverTime(), 2001) << "advanced once per frame";
    EXPECT_EQ(clockTicks(), std::vector<double>{2001});
}

TEST_F(PingModelTest, PingsAfterMoreThanTwentySecondsAndDropsTheTimeBeyond) {
    open(1);
    model->initServerTime(1000);
    model->startCSPing();
    frames(20, 1000);
    EXPECT_EQ(pings(), 0u) << "twenty seconds exactly is not more than twenty";
    frame(500);
    EXPECT_EQ(pings(), 1u);
    EXPECT_EQ(game->written(), (nettest::Bytes{0x02, 0x00, 0x08, 0x10}));
    // The first ping came at 20.5 seconds. Were the half second carried over, these 20 seconds
    // would make 20.5 again and ping; counting starts from zero, so it takes the 21st second.
    frames(20, 1000);
    EXPECT_EQ(pings(), 1u);
    frame(1000);
    EXPECT_EQ(pings(), 2u);
    const auto notices =
        std::count_if(events.entries().begin(), events.entries().end(),
                      [](const auto& entry) { return entry.type == EnumEventType::CHECK_NOTIFY.name(); });
    EXPECT_EQ(notices, 2);
}

// The ping needs both its switch and a started clock, and stopping it leaves the clock alone. The
// ticks are 21 with the ping on and 60 with it off, 81 together; the first 60 frames give none.
TEST_F(PingModelTest, NoPingWhileOffOrBeforeTheClockStartsWhileTheClockGoesOn) {
    open(1);
    model->startCSPing();
    frames(60, 1000);
    EXPECT_EQ(pings(), 0u) << "the clock has not started";
    model->initServerTime(1000);
    frames(21, 1000);
    EXPECT_EQ(pings(), 1u);
    model->stopCSPing();
    frames(60, 1000);
    EXPECT_EQ(pings(), 1u);
    EXPECT_EQ(clockTicks().size(), 81u);
}

// The connection is never opened here. The 42 seconds hold two ping intervals of 21, so the alert
// comes twice and nothing is written.
TEST_F(PingModelTest, APingWhileTheGameServerIsDownShowsTheLostConnectionAlertEachTime) {
    model->initServerTime(1000);
    model->startCSPing();
    frames(42, 1000);
    const auto alerts =
        std::count_if(events.entries().begin(), events.entries().end(),
                      [](const auto& entry) { return entry.type == EnumEventType::SHOW_ALERT.name(); });
    EXPECT_EQ(alerts, 2);
    EXPECT_TRUE(game->written().empty());
}

// The stored receipts are read into arrPay when the ping starts, so they have to be stored before
// that. Each ping then asks for the notices first and for the payments after them.
TEST_F(PingModelTest, PendingReceiptsAddTheCheckOfPaymentsToEveryPing) {
    storeReceipts(nlohmann::json::array(
        {receipt("3_1001_1466000000000", "abc"), receipt("3_1001_1466000001000", "def")}));
    open(1);
    model->initServerTime(1000);
    model->startCSPing();
    EXPECT_EQ(model->arrPay, (std::vector<PingModel::PayReceipt>{{"3_1001_1466000000000", "abc", {}, false},
                                                                 {"3_1001_1466000001000", "def", {}, false}}));
    frames(21, 1000);
    std::vector<std::string> checks;
    for (const auto& entry : events.entries()) {
        if (entry.type != EnumEventType::UPDATE_SERVER_TIME.name()) {
            checks.push_back(entry.type);
        }
    }
    EXPECT_EQ(checks, (std::vector<std::string>{EnumEventType::CHECK_NOTIFY.name(),
                                                EnumEventType::CHECK_PAY.name()}));

    // Stopping drops the receipts held in memory, so a later start has to read them from the store
    // again.
    model->stopCSPing();
    EXPECT_TRUE(model->arrPay.empty());
}

TEST_F(PingModelTest, WithoutPendingReceiptsAPingChecksOnlyTheNotices) {
    open(1);
    model->initServerTime(1000);
    model->startCSPing();
    frames(21, 1000);
    // The ping falls in the 21st frame, which also ticks the clock. The notice check being last
    // shows that the tick is raised before the ping within a frame.
    EXPECT_EQ(events.entries().back().type, EnumEventType::CHECK_NOTIFY.name());
    EXPECT_FALSE(std::any_of(events.entries().begin(), events.entries().end(), [](const auto& entry) {
        return entry.type == EnumEventType::CHECK_PAY.name();
    }));
}

TEST_F(PingModelTest, InStoreReviewModeTheStoredReceiptsAreNotTaken) {
    storeReceipts(nlohmann::json::array({receipt("3_1001_1466000000000", "abc")}));
    // The flag is read when the ping starts, so setting it after the receipts were stored is early
    // enough. The fixture's destructor puts it back.
    vexar::GlobalConfig::g_bForAudit = true;
    model->startCSPing();
    EXPECT_TRUE(model->arrPay.empty());
}

TEST_F(PingModelTest, StoredEntriesThatAreNoReceiptsAreLeftOut) {
    testsupport::LogCapture log;
    // Three entries fail, each with its own warning: 5 is no object, one id is a number and not
    // text, and one object has no receipt. The valid entry before them is still taken.
    storeReceipts(
        nlohmann::json::array({receipt("a", "r"), 5, {{"id", 7}, {"receipt", "r"}}, {{"id", "b"}}}));
    model->startCSPing();
    EXPECT_EQ(model->arrPay, (std::vector<PingModel::PayReceipt>{{"a", "r", {}, false}}));
    EXPECT_EQ(log.count(LogLevel::Warning), 3u);

    // A stored value that is not a list at all gives no receipts. The second start replaces what
    // the first one took, so the earlier valid receipt is gone too.
    storeReceipts("not a list");
    model->startCSPing();
    EXPECT_TRUE(model->arrPay.empty());
}
