// The world boss's schedule and model: the table's root attributes, the begin time of the running
// or next war in each edition's zone, the refresh at most once a minute, nothing before the
// server clock is known, and the reset on quitting.
#include "configs/BossConfig.h"
#include "configs/TableTest.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/BossWarModel.h"
#include "models/vo/BossTimeVO.h"
#include "models/vo/BossWarVO.h"
#include "models/vo/GiftGroupVO.h"
#include "platform/time/Clock.h"
#include "services/EnumProto.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace modeltest {
namespace {

using vexar::BossConfig;
using vexar::BossWarModel;
using vexar::GlobalVar;

// 2026-07-15 00:00 UTC.
constexpr double kDay = 1784073600;
constexpr double kHour = 3600;

class BossWarModelTest : public configtest::TableTest {
protected:
    std::shared_ptr<BossWarModel> make(const std::string& root, const std::string& language = "cn_s",
                                       std::int32_t offsetMinutes = 0) {
        reset();
        heard.clear();
        setLanguage(language);
        table(BossConfig::LOADER, root);
        config = add<BossConfig>();
        clock = std::make_shared<platform::ManualWallClock>(0, offsetMinutes);
        auto model = std::make_shared<BossWarModel>(clock);
        container().addBean(platform::BeanAddition::of(model));
        for (const char* name : {"UPDATE_BEGIN_TIME", "WAR_START", "4399"}) {
            container().dispatcher().addEventListener(
                name, [this](const platform::Event& event) { heard.push_back(event.type); });
        }
        return model;
    }

    std::shared_ptr<BossConfig> config;
    std::shared_ptr<platform::ManualWallClock> clock;
    std::vector<std::string> heard;
};

constexpr const char* kNoonAndEight = R"(<bossconf minute="30" begintime="12,20"/>)";

TEST_F(BossWarModelTest, TheTableGivesTheLengthAndOneSlotPerPieceInFileOrder) {
    make(R"(<bossconf minute="45" begintime="20,x, 9"/>)");
    EXPECT_EQ(config->warTime(), 45);
    ASSERT_EQ(config->vec().size(), 3u);
    EXPECT_EQ(config->vec()[0]->id, 0);
    EXPECT_EQ(config->vec()[0]->timeStr, "20");
    EXPECT_EQ(config->vec()[0]->time, 20);
    EXPECT_EQ(config->vec()[1]->timeStr, "x");
    EXPECT_EQ(config->vec()[1]->time, 0) << "a text that is no number is hour 0";
    EXPECT_EQ(config->vec()[2]->timeStr, " 9") << "pieces are not trimmed";
    EXPECT_EQ(config->vec()[2]->id, 2);

    make(R"(<bossconf/>)");
    EXPECT_EQ(config->warTime(), 0);
    ASSERT_EQ(config->vec().size(), 1u) << "a missing list is one slot at hour 0";
    EXPECT_EQ(config->vec()[0]->timeStr, "");
}

TEST_F(BossWarModelTest, TheBeginTimeIsTheRunningOrNextWarWithTheFlagAndTheDaysFirstWithout) {
    struct Case {
        double now;
        bool next;
        double begin;
    };
    const std::vector<Case> cases{
        {kDay + 21 * kHour, true, kDay + 86400 + 12 * kHour},
        {kDay + 21 * kHour, false, kDay + 12 * kHour},
        {kDay + 20.5 * kHour, true, kDay + 86400 + 12 * kHour},
        {kDay + 20.5 * kHour - 1, true, kDay + 20 * kHour},
        {kDay + 12.25 * kHour, true, kDay + 12 * kHour},
        {kDay + 13 * kHour, true, kDay + 20 * kHour},
        {kDay + 1 * kHour, true, kDay + 12 * kHour},
    };
    for (const auto& c : cases) {
        const auto model = make(kNoonAndEight);
        GlobalVar::g_ServerTime = c.now;
        model->updateBeginTime(c.next);
        EXPECT_EQ(model->bossWarVO->begintime, c.begin) << (c.now - kDay) / kHour << " h, flag " << c.next;
        EXPECT_EQ(model->bossWarVO->wartime, 30);
        EXPECT_EQ(heard, std::vector<std::string>{"UPDATE_BEGIN_TIME"});
        EXPECT_EQ(config->vec()[1]->time, kDay + 20 * kHour) << "the slot keeps its instant of the day";
    }
}

TEST_F(BossWarModelTest, EachEditionReadsTheHoursInItsOwnZone) {
    struct Case {
        const char* language;
        bool summer;
        std::int32_t offsetMinutes;
        double now;
        double slot;
    };
    const std::vector<Case> cases{
        // The western editions: hours of UTC-4 in summer, UTC-5 otherwise, on the UTC date.
        {"en", true, 0, kDay + 10 * kHour, kDay + 24 * kHour},
        {"en", false, 0, kDay + 10 * kHour, kDay + 25 * kHour},
        {"de", true, 120, kDay + 10 * kHour, kDay + 24 * kHour},
        // The Chinese ones: the device's zone and its date.
        {"cn_s", false, 480, kDay + 10 * kHour, kDay + 12 * kHour},
        {"cn_s", true, 480, kDay + 17 * kHour, kDay + 36 * kHour},
    };
    for (const auto& c : cases) {
        const auto model = make(R"(<bossconf minute="30" begintime="20"/>)", c.language, c.offsetMinutes);
        GlobalVar::g_bSummer = c.summer;
        GlobalVar::g_ServerTime = c.now;
        model->updateBeginTime(false);
        EXPECT_EQ(model->bossWarVO->begintime, c.slot) << c.language << " summer " << c.summer;
    }
}

TEST_F(BossWarModelTest, WithoutTheServerClockNothingIsComputedOrAsked) {
    const auto model = make(kNoonAndEight);
    ASSERT_TRUE(std::isnan(GlobalVar::g_ServerTime));
    model->updateBeginTime(true);
    model->onUpdate();
    EXPECT_TRUE(std::isnan(model->bossWarVO->begintime));
    EXPECT_TRUE(heard.empty());
}

TEST_F(BossWarModelTest, ARefreshWaitsForMoreThanAMinuteAndKeepsTheRunningWar) {
    const auto model = make(kNoonAndEight);
    GlobalVar::g_ServerTime = kDay + 20 * kHour + 600.5;
    model->onUpdate();
    EXPECT_EQ(heard, (std::vector<std::string>{"UPDATE_BEGIN_TIME", "4399"}));
    EXPECT_EQ(model->bossWarVO->begintime, kDay + 20 * kHour)
        << "the 20:00 war runs: its time left must not be counted from noon";
    heard.clear();
    GlobalVar::g_ServerTime = kDay + 20 * kHour + 660;
    model->onUpdate();
    EXPECT_TRUE(heard.empty()) << "60 s after the whole second of the last refresh";
    GlobalVar::g_ServerTime = kDay + 20 * kHour + 660.25;
    container().dispatcher().dispatch(vexar::EnumEventType::CHECK_NOTIFY);
    EXPECT_EQ(heard, (std::vector<std::string>{"UPDATE_BEGIN_TIME", "4399"}));
}

TEST_F(BossWarModelTest, TheWarStartRefreshesOnlyWhenItsMinuteHasPassed) {
    const auto model = make(kNoonAndEight);
    GlobalVar::g_ServerTime = kDay + 20 * kHour;
    model->onUpdate();
    heard.clear();
    model->startWar();
    EXPECT_EQ(heard, std::vector<std::string>{"WAR_START"});
}

TEST_F(BossWarModelTest, QuittingLeavesAFreshRecordAndTheNextCheckRefreshesAtOnce) {
    const auto model = make(kNoonAndEight);
    GlobalVar::g_ServerTime = kDay + 13 * kHour;
    model->onUpdate();
    const auto old = model->bossWarVO;
    old->hurt = 5;
    model->killAward = std::make_shared<vexar::GiftGroupVO>();
    model->quitGame();
    EXPECT_NE(model->bossWarVO, old);
    EXPECT_EQ(model->bossWarVO->hurt, 0);
    EXPECT_FALSE(model->killAward);
    EXPECT_EQ(config->vec()[0]->time, kDay + 12 * kHour) << "the slots keep their instants";
    heard.clear();
    model->onUpdate();
    EXPECT_EQ(heard, (std::vector<std::string>{"UPDATE_BEGIN_TIME", "4399"}));
}

} // namespace
} // namespace modeltest
