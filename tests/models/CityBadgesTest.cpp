// The city's badge rules against their numbers.
#include "models/CityBadges.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"

#include <array>
#include <gtest/gtest.h>

namespace vexar {
namespace {

using Ids = std::optional<std::vector<std::int32_t>>;

// The optional always holds a value here, so ids({}) is a known but empty list, while std::nullopt
// stands for a list not yet known.
Ids ids(std::initializer_list<std::int32_t> values) { return std::vector<std::int32_t>(values); }

TEST(CityBadgesTest, TheTroopCapacityGrowsEveryFiveLevelsUpToSeven) {
    // The levels sit on both sides of each step, such as 4 and 5 or 24 and 25; level 90 shows that
    // the capacity stays at 7 past the last step.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {1, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}, {14, 4}, {15, 5}, {19, 5}, {20, 6}, {24, 6}, {25, 7}, {90, 7}};
    for (const auto& [level, capacity] : cases) {
        EXPECT_EQ(CityBadges::troopCapacity(level), capacity) << "level " << level;
    }
}

TEST(CityBadgesTest, TheFormationBadgeShowsWhileThereArePlacesLeft) {
    PlayerVO player;
    for (std::size_t position = 0; position < 5; ++position) {
        player.troopVec1[position] = std::make_shared<VexarWithPilotVO>();
        player.troopVec1[position]->vexar = std::make_shared<VexarVO>();
    }
    // This slot object exists but has no mech, so counting the filled pointers would give six and
    // the badge would wrongly stay dark at level 20.
    player.troopVec1[5] = std::make_shared<VexarWithPilotVO>();
    player.level = 20;
    EXPECT_TRUE(CityBadges::formationBadge(player)) << "five mechs, six places; a slot without a mech is empty";
    // Level 19 gives five places, which the five mechs fill.
    player.level = 19;
    EXPECT_FALSE(CityBadges::formationBadge(player));
}

TEST(CityBadgesTest, TheEggBadgeCountsEachQualitysWait) {
    using Eggs = std::map<std::int32_t, CityBadges::FreeEgg>;
    // Larger than the longest wait of 259200 s, so a record with time 0 has waited long enough for
    // any quality.
    const double now = 1'000'000;
    struct Case {
        const char* what;
        Eggs eggs;
        bool shown;
    };
    // Each egg is its last time and its count. The S and SS cases add an A record taken just now,
    // which is not free itself, so the answer rests on the other egg. In the first case S and SS
    // have both waited long enough, yet without an A record nothing shows.
    const std::vector<Case> cases = {
        {"no A record", {{4, {0, 0}}, {5, {0, 0}}}, false},
        {"A after 600 s", {{3, {now - 600, 4}}}, true},
        {"A after 599 s", {{3, {now - 599, 0}}}, false},
        {"A used five times", {{3, {0, 5}}}, false},
        {"S after 86399 s", {{3, {now, 0}}, {4, {now - 86399, 0}}}, false},
        {"S after 86400 s", {{3, {now, 0}}, {4, {now - 86400, 0}}}, true},
        {"SS after 259199 s", {{3, {now, 0}}, {5, {now - 259199, 0}}}, false},
        {"SS after 259200 s", {{3, {now, 0}}, {5, {now - 259200, 0}}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CityBadges::eggBadge(now, c.eggs), c.shown) << c.what;
    }
}

TEST(CityBadgesTest, TheNewServerBadgeStopsAtTheFirstReachedActivityThatMayStillBeClaimed) {
    std::vector<CityBadges::NewServerAct> acts = {
        {.id = 1, .totalNum = 3, .countAwarded = 3}, {.id = 2, .totalNum = 0}, {.id = 3}, {.id = 4}};
    // Activity 1 is reached but claimed 3 of 3 times, so the scan marks it and goes on; activity 2
    // has no limit, so it lights the badge and ends the scan. Activity 4 is reached too, but stays
    // unmarked.
    EXPECT_TRUE(CityBadges::newServerBadge(acts, ids({1, 2, 4}), ids({3})));
    EXPECT_TRUE(acts[0].bFinish) << "reached but claimed up to its limit";
    EXPECT_TRUE(acts[1].bFinish) << "no limit: the badge";
    EXPECT_FALSE(acts[3].bFinish) << "the scan stopped before it";

    std::vector<CityBadges::NewServerAct> used = {{.id = 1, .totalNum = 3, .countAwarded = 3}};
    EXPECT_FALSE(CityBadges::newServerBadge(used, ids({1}), ids({})));
    // The first two entries still carry the marks of the first call, and these alone do not light
    // the badge.
    EXPECT_FALSE(CityBadges::newServerBadge(acts, std::nullopt, ids({}))) << "a list not yet known lights nothing";
}

TEST(CityBadgesTest, TheActivityBadgeShowsForTheSignInOrAnUnclaimedLevelGift) {
    const std::vector<CityBadges::LevelGift> gifts = {{4203, 3}, {4205, 5}};
    // The missing sign-in is enough: level 1 reaches neither gift and the claimed list is unknown.
    EXPECT_TRUE(CityBadges::activityBadge(false, 1, gifts, std::nullopt));
    EXPECT_FALSE(CityBadges::activityBadge(true, 5, gifts, std::nullopt)) << "the claimed list is not known";
    // Level 5 reaches both gifts and 4203 is claimed, so 4205 lights the badge; at level 4 only
    // the claimed one is reached.
    EXPECT_TRUE(CityBadges::activityBadge(true, 5, gifts, ids({4203})));
    EXPECT_FALSE(CityBadges::activityBadge(true, 4, gifts, ids({4203})));
    EXPECT_FALSE(CityBadges::activityBadge(true, 5, gifts, ids({4203, 4205})));
}

TEST(CityBadgesTest, TheMailBadgeShowsForAnyUnreadMail) {
    // True means read. The unread mail comes last, so the check has to go past the read ones.
    const std::array<bool, 3> lastUnread = {true, true, false};
    const std::array<bool, 2> allRead = {true, true};
    EXPECT_TRUE(CityBadges::mailBadge(lastUnread));
    EXPECT_FALSE(CityBadges::mailBadge(allRead));
}

TEST(CityBadgesTest, TheAnniversaryButtonShowsWhileGift39IsReachedAndNotClaimed) {
    EXPECT_TRUE(CityBadges::anniversaryVisible(ids({39}), ids({})));
    EXPECT_FALSE(CityBadges::anniversaryVisible(ids({39}), ids({39})));
    EXPECT_FALSE(CityBadges::anniversaryVisible(ids({38}), ids({})));
    EXPECT_FALSE(CityBadges::anniversaryVisible(std::nullopt, ids({})));
}

TEST(CityBadgesTest, TheNewServerEndIsReadInTheServersZoneInTheWesternEditions) {
    // 2016-06-20 00:00 UTC is 1466380800; the servers' zone lies 4 hours behind in summer.
    EXPECT_EQ(CityBadges::newServerEnd("2016-6-20", true, true), 1466380800.0 + 4 * 3600);
    // The fourth part is optional; with 10 there and the last flag false, the end falls 15 hours
    // after midnight UTC.
    EXPECT_EQ(CityBadges::newServerEnd("2016-6-20-10", true, false), 1466380800.0 + 15 * 3600);
    // A date with too few parts or a part that is no number gives no end at all, not a zero one.
    EXPECT_EQ(CityBadges::newServerEnd("2016-6", true, false), std::nullopt);
    EXPECT_EQ(CityBadges::newServerEnd("2016-x-1", true, false), std::nullopt);
    // The end itself does not count as over; one second later does.
    EXPECT_TRUE(CityBadges::newServerOver("2016-6-20", 1466380800.0 + 4 * 3600 + 1, true, true));
    EXPECT_FALSE(CityBadges::newServerOver("2016-6-20", 1466380800.0 + 4 * 3600, true, true));
}

} // namespace
} // namespace vexar
