// The city window: its head-up display, its clock, its menu, its buttons by edition.
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/EggModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/client/CityHarness.h"
#include "uis/city/CityWnd.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

using citytest::CityEdition;
using citytest::CityHarness;

// Opens the city window through CityHarness for a chosen player, language, platform, stage width
// or store-review setting, and checks its display parts by their dotted paths. The player's record
// is set before openCity; the clock, the badges and the enabled buttons are then changed on the
// open window, by its methods or by dispatched events. The menu fixture holds the two clips that
// take turns as the menu, and its tests advance time by hand so that the animations can finish.
// Where a test runs through several cases, each case gets a harness of its own.
std::string textAt(const std::shared_ptr<CityWnd>& city, std::string_view path) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(CityHarness::part(city, path));
    // A missing part and a part of another type both give this text, so a test that expects an
    // empty string cannot pass on a wrong path.
    return field ? field->text() : std::string("(no text field)");
}

TEST(CityWndTest, TheHeadUpDisplayShowsThePlayersRecord) {
    CityHarness harness;
    PlayerVO& player = harness.player();
    player.name = "Commander <b>";
    player.level = 12;
    player.gold = 500;
    player.silver = 120000;
    player.currHP = 150;
    player.maxHP = 120;
    player.currExp = 30;
    player.maxExp = 120;
    const auto city = harness.openCity();
    EXPECT_EQ(textAt(city, "spr_city_en.hud.txtname"), "Commander <b>");
    EXPECT_EQ(textAt(city, "spr_city_en.hud.txtlv"), "Lv.12");
    EXPECT_EQ(textAt(city, "spr_city_en.hud.txtgold"), "500");
    EXPECT_EQ(textAt(city, "spr_city_en.hud.txtsilver"), "120000");
    EXPECT_EQ(textAt(city, "spr_city_en.hud.txtenergy"), "150/120");
    EXPECT_EQ(textAt(city, "spr_city_en.hud.txtexp"), "30/120");
    // The test sets up no troop, and an empty troop has a power of 0.
    EXPECT_EQ(textAt(city, "spr_city_en.hud.txtZhanli"), "0");

    const auto energy = CityHarness::part(city, "spr_city_en.hud.energy");
    const auto exp = CityHarness::part(city, "spr_city_en.hud.exp");
    // A bar's fill is the width of its clip rectangle, so both rectangles must exist before they
    // are read below.
    ASSERT_TRUE(energy && energy->clipRect() && exp && exp->clipRect());
    // Both bars are 128 pixels wide in the city's atlas.
    EXPECT_DOUBLE_EQ(energy->clipRect()->width, 128) << "150 of 120 fills the bar, no more";
    // 30 of 120 is a quarter, which leaves 32 of the 128 pixels showing.
    EXPECT_DOUBLE_EQ(exp->clipRect()->width, 128.0 / 4);
}

// Past the ladder's last row the player's level starts and ends at the ladder's ceiling: the
// server's total minus that ceiling is below 0 and the level spans nothing.
TEST(CityWndTest, TheExperienceNeverShowsBelowZeroAndPastTheLaddersEndTheBarIsFull) {
    struct Case {
        std::int32_t currExp;
        std::int32_t maxExp;
        const char* text;
        double barWidth;
    };
    // A maxExp of 0 marks the ladder's end: both sides of the text show the ceiling and the bar is
    // full, for a currExp of 0 as for a negative one. The first row is a total of 45400 minus the
    // ceiling 2147483647. With a real span a negative value is raised to 0, and 60 of 120 fills 64
    // of 128 pixels.
    for (const Case& c : std::vector<Case>{{-2147438247, 0, "2147483647/2147483647", 128},
                                           {0, 0, "2147483647/2147483647", 128},
                                           {-50, 120, "0/120", 0},
                                           {60, 120, "60/120", 64}}) {
        CityHarness harness;
        harness.player().currExp = c.currExp;
        harness.player().maxExp = c.maxExp;
        const auto city = harness.openCity();
        EXPECT_EQ(textAt(city, "spr_city_en.hud.txtexp"), c.text) << c.currExp << "/" << c.maxExp;
        const auto exp = CityHarness::part(city, "spr_city_en.hud.exp");
        ASSERT_TRUE(exp && exp->clipRect());
        EXPECT_DOUBLE_EQ(exp->clipRect()->width, c.barWidth) << c.currExp << "/" << c.maxExp;
    }
}

TEST(CityWndTest, TheNameIsShownAsTextNeverAsMarkup) {
    CityHarness harness;
    harness.player().name = "<font color='#FF0000'>x</font>";
    const auto city = harness.openCity();
    const auto name = std::dynamic_pointer_cast<platform::TextField>(CityHarness::part(city, "spr_city_en.hud.txtname"));
    ASSERT_TRUE(name);
    // With markup on, the tags would be taken as formatting and vanish from the name shown.
    EXPECT_FALSE(name->markup());
}

TEST(CityWndTest, TheServerClockShowsTheServersZone) {
    CityHarness harness;
    const auto city = harness.openCity();
    GlobalVar::g_bSummer = true;
    // Read as milliseconds this is 1,466,000,000 s, which leaves 51,200 s in its day: 14:13:20
    // UTC. The summer flag gives four hours less, 10:13:20, and without it the clock is five hours
    // behind, at 09:13:20.
    city->updateServerTime(1'466'000'000'000.0);
    EXPECT_EQ(textAt(city, "spr_city_en.hud.txtServerTime"), "10:13:20");
    GlobalVar::g_bSummer = false;
    city->updateServerTime(1'466'000'000'000.0);
    EXPECT_EQ(textAt(city, "spr_city_en.hud.txtServerTime"), "09:13:20");
}

TEST(CityWndTest, TheChineseEditionsShowNoClock) {
    CityHarness harness({.language = "cn_s"});
    const auto city = harness.openCity();
    city->updateServerTime(1'466'000'000'000.0);
    // In this edition the root part is spr_city, without the suffix _en that the other paths
    // carry.
    EXPECT_EQ(textAt(city, "spr_city.hud.txtServerTime"), "");
}

class CityMenuTest : public testing::Test {
protected:
    // Sets the level before the window opens, then finds both menu clips. It has to return void,
    // because ASSERT_TRUE leaves its function with a plain return.
    void openAt(std::int32_t level) {
        harness.player().level = level;
        city = harness.openCity();
        menuHide = std::dynamic_pointer_cast<platform::MovieClip>(CityHarness::part(city, "spr_city_en.menuhide"));
        menuShow = std::dynamic_pointer_cast<platform::MovieClip>(CityHarness::part(city, "spr_city_en.menushow"));
        ASSERT_TRUE(menuHide && menuShow);
    }

    CityHarness harness;
    std::shared_ptr<CityWnd> city;
    std::shared_ptr<platform::MovieClip> menuHide;
    std::shared_ptr<platform::MovieClip> menuShow;
};

TEST_F(CityMenuTest, BelowLevelFiveTheToggleDoesNothing) {
    openAt(4);
    harness.tap(city, "spr_city_en.menuhide.menuitems.btnmenu");
    // The same second completes the collapse in the next test, so a toggle that had reacted would
    // show it by now.
    harness.windows.advance(1000);
    EXPECT_TRUE(menuHide->visible());
    EXPECT_FALSE(menuShow->visible());
}

TEST_F(CityMenuTest, TheToggleCollapsesAndExpandsTheMenu) {
    openAt(5);
    harness.tap(city, "spr_city_en.menuhide.menuitems.btnmenu");
    // The tap just starts the clip. The swap to menushow comes when the animation has run, so
    // visibility is checked after the advance.
    EXPECT_TRUE(menuHide->isPlaying());
    harness.windows.advance(1000);
    EXPECT_FALSE(menuHide->visible());
    EXPECT_TRUE(menuShow->visible());
    // Both clips are back at frame 0 after the swap, so the next toggle plays from the start.
    EXPECT_EQ(menuShow->currentFrame(), 0);
    EXPECT_EQ(menuHide->currentFrame(), 0);

    // Each clip has its own btnmenu; after the collapse the one to tap is in menushow.
    harness.tap(city, "spr_city_en.menushow.menuitems.btnmenu");
    harness.windows.advance(1000);
    EXPECT_TRUE(menuHide->visible());
    EXPECT_FALSE(menuShow->visible());
}

TEST_F(CityMenuTest, EnableBtnsLeavesOnlyTheNamedButtonOrAll) {
    openAt(12);
    // Gives false for a missing button too, which the first loop would accept for each name but
    // btnegg. The second loop expects true for every name and so also proves the paths.
    const auto enabled = [this](std::string_view name) {
        const auto button = std::dynamic_pointer_cast<platform::Button>(
            CityHarness::part(city, "spr_city_en.menuhide.menuitems." + std::string(name)));
        return button && button->enabled();
    };
    city->enableBtns("btnegg");
    for (const std::string_view name : CityWnd::MENU_BUTTONS) {
        EXPECT_EQ(enabled(name), name == "btnegg") << name;
    }
    city->enableBtns();
    for (const std::string_view name : CityWnd::MENU_BUTTONS) {
        EXPECT_TRUE(enabled(name)) << name;
    }
}

TEST(CityWndEditionTest, StoreReviewHidesItsFeaturesAndMovesTheTaskButton) {
    CityHarness harness({.audit = true});
    harness.player().level = 1;
    const auto city = harness.openCity();
    for (const char* hidden : {"spr_city_en.btnguild", "spr_city_en.btnevolution", "btnnewserver", "btnactivity"}) {
        const auto part = CityHarness::part(city, hidden);
        // Asserted apart from visibility: the part has to exist and be hidden, and a null pointer
        // must not reach the next line.
        ASSERT_TRUE(part) << hidden;
        EXPECT_FALSE(part->visible()) << hidden;
    }
    const auto task = CityHarness::part(city, "btntask");
    ASSERT_TRUE(task);
    EXPECT_DOUBLE_EQ(task->y(), 75 + 80);
    city->showNewTaskNotify(true);
    const auto badge = CityHarness::badge(city, "btntask");
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->visible()) << "no task badge in store review";
}

TEST(CityWndEditionTest, TheCustomerServiceBuildingStandsOnlyOnItsPlatforms) {
    for (const auto& [platformKey, shown] : std::vector<std::pair<std::string, bool>>{
             {"ios_en", false}, {"and_t", true}, {"nuvel", true}, {"tolque", false}}) {
        CityHarness harness({.platform = platformKey});
        const auto city = harness.openCity();
        EXPECT_EQ(CityHarness::part(city, "spr_city_en.btncustomservice")->visible(), shown) << platformKey;
    }
}

TEST(CityWndEditionTest, OnlyTheSimplifiedChineseEditionHasTheAnniversaryButton) {
    {
        // The block destroys this harness before the English one is built, so the two never exist
        // together.
        CityHarness chinese({.language = "cn_s"});
        EXPECT_TRUE(chinese.openCity()->btnYearfete());
    }
    CityHarness english;
    EXPECT_FALSE(english.openCity()->btnYearfete());
}

TEST(CityWndEditionTest, OnTheWideScreenTheEdgeControlsMoveOutwards) {
    CityHarness harness({.stageWidth = 1136});
    const auto city = harness.openCity();
    // 1136 is 176 pixels more than a width of 960, and half of that, 88, goes to each side.
    // Controls on the right gain 88 and those on the left lose 88.
    EXPECT_DOUBLE_EQ(CityHarness::part(city, "btnset")->x(), 882 + 88);
    EXPECT_DOUBLE_EQ(CityHarness::part(city, "btnvip")->x(), 100 - 88);
    EXPECT_DOUBLE_EQ(CityHarness::part(city, "spr_city_en.hud")->x(), -88);
    EXPECT_DOUBLE_EQ(CityHarness::part(city, "spr_city_en.menuhide")->x(), 88);
}

TEST(CityWndEditionTest, TheTaskButtonHidesItsBadgeWhenTapped) {
    CityHarness harness;
    harness.player().level = 30;
    const auto city = harness.openCity();
    city->showNewTaskNotify(true);
    const auto badge = CityHarness::badge(city, "btntask");
    // The badge must be seen visible first, or the check after the tap would also pass for a badge
    // that never appeared.
    ASSERT_TRUE(badge && badge->visible());
    harness.tap(city, "btntask");
    EXPECT_FALSE(badge->visible());
}

TEST(CityWndEditionTest, TheEggBadgeShowsWhileAFreeEggWaitsEachServerSecond) {
    CityHarness harness;
    harness.player().level = 30;
    const auto city = harness.openCity();
    const auto badge = CityHarness::badge(city, "spr_city_en.menuhide.menuitems.btnegg");
    ASSERT_TRUE(badge);
    // Server time in seconds; it lies below 2147483647, so the casts to std::int32_t keep its
    // value.
    constexpr double now = 1'700'000'000;
    harness.eggModel->dictEgg[3] = {3, static_cast<std::int32_t>(now - 100), 1};
    harness.eggModel->dictEgg[4] = {4, static_cast<std::int32_t>(now - 100), 0};
    harness.eggModel->dictEgg[5] = {5, static_cast<std::int32_t>(now - 100), 0};
    harness.dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, now);
    EXPECT_FALSE(badge->visible()) << "every timer still runs";
    // 600 s have now passed since the stored times, against 100 s at the first dispatch, and egg 3
    // has become free in between.
    harness.dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, now + 500);
    EXPECT_TRUE(badge->visible()) << "the A egg is free again";
    // Changing egg 3 alone hides the badge again, so eggs 4 and 5 are still waiting after 601 s
    // and did not cause it to show.
    harness.eggModel->dictEgg[3].ncount = 5;
    harness.dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, now + 501);
    EXPECT_FALSE(badge->visible()) << "today's five free A eggs are taken";
}

} // namespace
} // namespace vexar
