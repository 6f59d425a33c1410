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
        // The western editions: hours of UTC-4 in summer, UTC-5 otherwise.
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

// A device zone that changes its offset once, as a summer time change does.
class ChangingZoneClock final : public platform::WallClock {
public:
    ChangingZoneClock(double change, std::int32_t before, std::int32_t after)
        : m_change(change), m_before(before), m_after(after) {}
    double nowSeconds() const override { return 0; }
    std::int32_t utcOffsetMinutes(double unixSeconds) const override {
        return unixSeconds < m_change ? m_before : m_after;
    }

private:
    double m_change;
    std::int32_t m_before;
    std::int32_t m_after;
};

// 2026-01-15, 2026-03-08 (the US clocks go forward at 07:00 UTC), 2026-03-29 (the European ones at
// 01:00 UTC), 2026-10-25 (back in Europe at 01:00 UTC) and 2026-11-01 (back in the US at 06:00 UTC),
// each at 00:00 UTC.
constexpr double kWinter = 1768435200;
constexpr double kUsSpring = 1772928000;
constexpr double kEuSpring = 1774742400;
constexpr double kEuAutumn = 1792886400;
constexpr double kUsAutumn = 1793491200;

TEST_F(BossWarModelTest, TheRunningOrNextWarIsOfTheDayInTheSlotsZoneAtAnyHour) {
    struct Case {
        const char* what;
        const char* language;
        bool summer;
        // The device's zone: minutes east of UTC before and after a change at that instant.
        double change;
        std::int32_t before;
        std::int32_t after;
        double now;
        double begin;
    };
    const double never = 4e9;
    const std::vector<Case> cases{
        {"en winter, in the noon war", "en", false, never, 0, 0, kWinter + 17 * kHour + 600,
         kWinter + 17 * kHour},
        {"en winter, in the evening war after midnight UTC", "en", false, never, 0, 0,
         kWinter + 25 * kHour + 600, kWinter + 25 * kHour},
        {"en winter, midnight UTC before the evening war", "en", false, never, 0, 0, kWinter + 24 * kHour,
         kWinter + 25 * kHour},
        {"en winter, the evening war just over", "en", false, never, 0, 0, kWinter + 25.5 * kHour,
         kWinter + 41 * kHour},
        {"en winter, a second before midnight in the zone", "en", false, never, 0, 0,
         kWinter + 29 * kHour - 1, kWinter + 41 * kHour},
        {"en winter, midnight in the zone", "en", false, never, 0, 0, kWinter + 29 * kHour,
         kWinter + 41 * kHour},
        {"de summer, in the evening war after midnight UTC", "de", true, never, 120, 120,
         kDay + 24 * kHour + 600, kDay + 24 * kHour},
        {"es summer, midnight in the zone", "es", true, never, 60, 60, kDay + 28 * kHour, kDay + 40 * kHour},
        {"en, the evening before the US spring change", "en", false, never, 0, 0, kUsSpring + 60,
         kUsSpring + 1 * kHour},
        {"en, the evening after the US spring change", "en", true, never, 0, 0, kUsSpring + 24 * kHour + 600,
         kUsSpring + 24 * kHour},
        {"en, the evening before the US autumn change", "en", true, never, 0, 0, kUsAutumn + 600, kUsAutumn},
        {"en, the evening after the US autumn change", "en", false, never, 0, 0, kUsAutumn + 25 * kHour + 600,
         kUsAutumn + 25 * kHour},
        {"cn_s at UTC+8, morning", "cn_s", false, never, 480, 480, kDay, kDay + 4 * kHour},
        {"cn_s at UTC+8, in the evening war", "cn_s", false, never, 480, 480, kDay + 12 * kHour + 600,
         kDay + 12 * kHour},
        {"cn_s at UTC+8, a second before local midnight", "cn_s", false, never, 480, 480,
         kDay + 16 * kHour - 1, kDay + 28 * kHour},
        {"cn_s at UTC+8, local midnight", "cn_s", false, never, 480, 480, kDay + 16 * kHour,
         kDay + 28 * kHour},
        {"cn_t in Europe, before the spring change", "cn_t", false, kEuSpring + 1 * kHour, 60, 120,
         kEuSpring + 0.5 * kHour, kEuSpring + 10 * kHour},
        {"cn_t in Europe, local midnight before the autumn change", "cn_t", false, kEuAutumn + 1 * kHour, 120,
         60, kEuAutumn - 1.5 * kHour, kEuAutumn + 11 * kHour},
        {"cn_t in Europe, after the autumn change", "cn_t", false, kEuAutumn + 1 * kHour, 120, 60,
         kEuAutumn + 19 * kHour + 600, kEuAutumn + 19 * kHour},
    };
    for (const auto& c : cases) {
        reset();
        heard.clear();
        setLanguage(c.language);
        table(BossConfig::LOADER, kNoonAndEight);
        add<BossConfig>();
        auto model =
            std::make_shared<BossWarModel>(std::make_shared<ChangingZoneClock>(c.change, c.before, c.after));
        container().addBean(platform::BeanAddition::of(model));
        GlobalVar::g_bSummer = c.summer;
        GlobalVar::g_ServerTime = c.now;
        model->onUpdate();
        EXPECT_EQ(model->bossWarVO->begintime, c.begin)
            << c.what << ": " << (model->bossWarVO->begintime - c.begin) / kHour << " h off";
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
