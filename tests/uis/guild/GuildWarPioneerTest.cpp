// The pioneer duels in the whole client: the push built into both sides and their duels (slots,
// sides of each step, the own pioneer list), and the pioneer window playing the duels a frame a
// second, marking each duel's winner with its road bonus, starting anew for a later war's duels
// and closing into the war map one server second after the duels' end.
#include "support/client/GuildClient.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/GuildWarModel.h"
#include "platform/container/Container.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildVSInfoVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/PioneerFightVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "protocol/guild.pb.h"
#include "protocol/guildwarroom.pb.h"
#include "tqfw/util/TimerManager.h"
#include "uis/guildwar/GuildWarPioneerWnd.h"

#include "uis/guild/GuildWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace guildtest {
namespace {

using vexar::EnumEventType;
// The guild id of the other side. It has to differ from GUILD, because a duel's result names its
// winner by guild id.
constexpr std::int32_t ENEMY = 8;

// Builds a pioneer with two units of the same id 101, so that only their positions tell them
// apart. The one on position 5 comes with full hit points; the one on 12 must not show up in the
// troop.
protocol::msgPioneerInfo pioneer(std::int32_t id, const std::string& name, std::int32_t hp = 1000) {
    protocol::msgPioneerInfo made;
    made.set_ndbid(id);
    made.set_strname(name);
    made.set_nheadid(0);
    made.set_nlevel(30);
    auto* unit = made.add_vvexars();
    unit->set_nid(101);
    unit->set_nlevel(10);
    unit->set_npos(5);
    unit->set_nhp(hp);
    unit->set_nmaxhp(hp);
    auto* off = made.add_vvexars();
    off->set_nid(101);
    off->set_npos(12);  // off the grid: left out
    return made;
}

// Builds one step of a duel. Attacker and defender both stand on position 5, where pioneer() puts
// its usable unit, so the hit finds a target. Which side strikes follows from the attacker's id
// alone: 11 is an own pioneer, 21 an enemy one.
protocol::msgFightFrame step(std::int32_t attacker, std::int32_t damage) {
    protocol::msgFightFrame frame;
    frame.set_nframe(1);
    frame.set_nattackercsid(attacker);
    frame.set_nattackerpos(5);
    auto* hit = frame.add_vdefence();
    hit->set_ndefenderpos(5);
    hit->set_nattackstate(1);
    hit->set_ndamage(damage);
    return frame;
}

class GuildWarPioneerTest : public GuildClient {
protected:
    void SetUp() override {
        // A fatal failure inside the base's SetUp returns only from that function, so the wrapper
        // is needed to stop here as well.
        ASSERT_NO_FATAL_FAILURE(GuildClient::SetUp());
        // The listeners are in place before any push, so heard holds both events in the order they
        // were raised.
        for (const auto* name : {"SHOW_GUILDWARFIGHT", "GUILD_WAR_UPDATE_PIONEERS"}) {
            dispatcher().addEventListener(name, [this, name](const platform::Event&) { heard.push_back(name); });
        }
        joinGuild();
        // The guild's home loads "guildgroup", where the war's layouts are.
        enter(sampleEntry());
        // Loading takes several frames. The pioneer window is built from those layouts, so the
        // tests wait until the home window is on the stage.
        ASSERT_TRUE(client.runUntil([] {
            const auto home = vexar::cachedWindow<vexar::GuildWnd>();
            return home && home->stage();
        }));
        war = client.container()->find<vexar::GuildWarModel>();
        ASSERT_NE(war, nullptr);
        // No room push comes in these tests, so the ids and names that a duel's result and the
        // window's titles need are put into the room by hand.
        auto& room = *war->guildWarVO->roomData;
        room.myGuildInfo->guildID = GUILD;
        room.myGuildInfo->guildName = "Iron Wolves";
        room.enemyGuildInfo->guildID = ENEMY;
        room.enemyGuildInfo->guildName = "Red Hawks";
        // The road bonuses are in hundredths of a percent: 500 shows as +5% and 250 as +2.5%.
        war->guildWarVO->downBuffParam = 500;
        war->guildWarVO->upBuffParam = 250;
        events();
    }
    // Three own pioneers (11, 12, 13) against two (21, 22); duel 0 two steps, duel 1 one step.
    protocol::Channel2U_Pioneers threeAgainstTwo() {
        // Winners are GUILD, ENEMY, GUILD, one for each slot. They are given apart from the damage
        // in the steps, so the marks the window shows can be checked against this list.
        protocol::Channel2U_Pioneers push;
        push.add_vpioneerwarret(GUILD);
        push.add_vpioneerwarret(ENEMY);
        push.add_vpioneerwarret(GUILD);
        *push.add_vselfpioneers() = pioneer(11, "Ann");
        *push.add_vselfpioneers() = pioneer(12, "Bob");
        *push.add_vselfpioneers() = pioneer(13, "Cid");
        *push.add_venemypioneers() = pioneer(21, "Xan");
        *push.add_venemypioneers() = pioneer(22, "Yul");
        auto* first = push.add_vframes();
        *first->add_vframes() = step(11, 400);
        *first->add_vframes() = step(21, 300);
        // A hit of 2000 on a unit that came with 1000 hit points, to show that the bar stops at
        // empty.
        auto* second = push.add_vframes();
        *second->add_vframes() = step(22, 2000);
        // The third duel has a step and a result but no enemy in its slot, so its step must not be
        // played.
        auto* third = push.add_vframes();
        *third->add_vframes() = step(13, 1);
        return push;
    }
    // Opens the window through the event, as the client does, and fetches the instance that was
    // registered under its name. The push has to be received before this for the duels to be there
    // at opening.
    void open() {
        raise(EnumEventType::SHOW_GUILDFORWARD);
        window = std::dynamic_pointer_cast<vexar::GuildWarPioneerWnd>(vexar::GlobalVar::g_Views["GuildWarPioneerWnd"]);
        ASSERT_NE(window, nullptr);
    }
    // Lets that many seconds pass on the client's clock.
    void seconds(int count) {
        // Four frames of 250 ms make one second, so a timer of one second comes due once for each
        // second asked for.
        for (int i = 0; i < count * 4; ++i) {
            client.runFrame(250);
        }
    }
    vexar::GuildWarRoomVO& room() const { return *war->guildWarVO->roomData; }

    std::shared_ptr<vexar::GuildWarModel> war;
    std::shared_ptr<vexar::GuildWarPioneerWnd> window;
    std::vector<std::string> heard;
};

TEST_F(GuildWarPioneerTest, ThePushBuildsTheSidesAndOnlyTheDuelsOfSlotsWithBothPioneers) {
    receive(4508, threeAgainstTwo());
    EXPECT_EQ(war->guildWarVO->pioneers, (std::vector<vexar::PlayerId>{11, 12, 13}));
    // The enemy list keeps an empty third slot instead of ending after two, so slots of both sides
    // can be paired by index.
    ASSERT_NE(room().myGuildInfo->vecPioneers[2], nullptr);
    EXPECT_EQ(room().enemyGuildInfo->vecPioneers[2], nullptr);
    ASSERT_EQ(room().vecPioneerFight.size(), 2U) << "the third duel lacks an enemy pioneer";
    const auto& first = room().vecPioneerFight[0]->vecFightFrame;
    ASSERT_EQ(first.size(), 2U);
    // Attacker 11 is an own pioneer and 21 is not, which gives true for the first step and false
    // for the second.
    EXPECT_TRUE(first[0]->bSelfAttack);
    EXPECT_FALSE(first[1]->bSelfAttack);
    const auto& own = *room().myGuildInfo->vecPioneers[0];
    EXPECT_EQ(own.strusername, "Ann");
    // The step points at the very troop object held by the side, not at an equal copy. The slot is
    // the position less one, 5 - 1 = 4.
    EXPECT_EQ(first[0]->attacker, own.vecTroop[4]) << "troop position 5 is slot 4";
    EXPECT_EQ(own.vecTroop[4]->currHP, 1000);
    // The grid has nine slots; with position 5 filled and 12 dropped, eight stay null.
    EXPECT_EQ(std::count(own.vecTroop.begin(), own.vecTroop.end(), nullptr), 8) << "position 12 is left out";
    EXPECT_EQ(room().vpioneerwarret, (std::vector<std::int32_t>{GUILD, ENEMY, GUILD}));
    // One push raises one event, however many pioneers and duels it holds.
    EXPECT_EQ(heard, (std::vector<std::string>{"GUILD_WAR_UPDATE_PIONEERS"}));
}

// Enemy 23 fills the free third slot, so all three duels now have both pioneers. Enemy 24, own
// pioneer 14 and the fourth duel lie beyond the three slots. The empty push afterwards shows that
// a push replaces the earlier one and is not merged into it.
TEST_F(GuildWarPioneerTest, AFourthPioneerOrDuelIsDroppedAndNoPioneersEmptyTheList) {
    auto push = threeAgainstTwo();
    *push.add_venemypioneers() = pioneer(23, "Zed");
    *push.add_venemypioneers() = pioneer(24, "Qua");
    *push.add_vselfpioneers() = pioneer(14, "Dan");
    push.add_vframes();
    receive(4508, push);
    EXPECT_EQ(war->guildWarVO->pioneers, (std::vector<vexar::PlayerId>{11, 12, 13}));
    EXPECT_EQ(room().vecPioneerFight.size(), 3U);
    receive(4508, protocol::Channel2U_Pioneers{});
    EXPECT_TRUE(war->guildWarVO->pioneers.empty());
    EXPECT_TRUE(room().vecPioneerFight.empty());
}

TEST_F(GuildWarPioneerTest, TheDuelsPlayAFrameASecondAndMarkEachWinnerWithItsRoadBonus) {
    receive(4508, threeAgainstTwo());
    open();
    auto& own = window->side(1);
    auto& enemy = window->side(2);
    // The counts come from the result list, where GUILD stands twice and ENEMY once among three,
    // and are shown in full before the duels have been played.
    EXPECT_EQ(own.countText()->text(), "2/3");
    EXPECT_EQ(enemy.countText()->text(), "1/3");
    EXPECT_EQ(own.guildText()->text(), "Iron Wolves");
    EXPECT_TRUE(own.result(2)->visible()) << "slot 2 without an enemy pioneer is won at once";
    // Slot 2 takes the lower road's bonus, 500 / 100 = 5, while slot 0 further down takes the
    // upper road's, 250 / 100 = 2.5.
    EXPECT_EQ(own.buffText(2)->text(), vexar::GlobalString::PIONEER_BUFF_DOWN + "+5%");
    EXPECT_FALSE(enemy.player(2)->visible());
    EXPECT_EQ(own.bar(0)->currentFrame(), 10);
    const std::int32_t total = own.totalHp(0);
    ASSERT_GT(total, 0);

    // Forgets the sounds of opening, so that the count at the end covers the playback alone.
    client.soundOutput.requests.clear();
    seconds(1);
    EXPECT_EQ(window->frameIndex(), 1U) << "the first step played";
    EXPECT_EQ(enemy.currentHp(0), std::max(0, total - 400));
    seconds(1);
    // The second step is the last of duel 0, so the winner is marked and the index moves on within
    // the same second, without an extra tick.
    EXPECT_EQ(window->duelIndex(), 1U) << "duel 0 is over";
    EXPECT_TRUE(own.result(0)->visible());
    EXPECT_EQ(own.resultClip(0)->currentFrame(), 1) << "won";
    EXPECT_EQ(own.buffText(0)->text(), vexar::GlobalString::PIONEER_BUFF_UP + "+2.5%");
    EXPECT_EQ(enemy.resultClip(0)->currentFrame(), 0) << "lost";
    seconds(1);
    EXPECT_EQ(window->duelIndex(), 2U) << "only two duels play";
    EXPECT_EQ(own.bar(1)->currentFrame(), 0) << "a bar never goes below empty";
    EXPECT_TRUE(enemy.result(1)->visible());
    // One sound for each step played: two in duel 0 and one in duel 1. The step of the third duel
    // adds none.
    EXPECT_EQ(std::count(client.soundOutput.requests.begin(), client.soundOutput.requests.end(), "play pioneer"), 3);
    seconds(3);
    EXPECT_EQ(window->duelIndex(), 2U) << "the timer ran out";
}

// Two windows play at once, each under a timer name of its own. Destroying one must take its timer
// along, since a timer left behind would call into a dead window, and must leave the other's timer
// alone.
TEST_F(GuildWarPioneerTest, AWindowLetGoWithoutDisposeLeavesNoTimerAndStopsNoOtherWindow) {
    receive(4508, threeAgainstTwo());
    open();
    auto loose = std::make_shared<vexar::GuildWarPioneerWnd>();
    // Handing over the data is enough to start the playback, without the window being opened on
    // the stage.
    loose->setData(war->guildWarVO);
    const std::string timer = loose->flashTimer();
    ASSERT_NE(timer, window->flashTimer());
    ASSERT_GE(vexar::TimerManager::getInstance().check(timer), 0) << "its playback runs";
    // Drops the last reference, so the destructor alone has to remove the timer. check() then
    // gives a negative value for a name it does not hold.
    loose.reset();
    EXPECT_LT(vexar::TimerManager::getInstance().check(timer), 0);
    EXPECT_GE(vexar::TimerManager::getInstance().check(window->flashTimer()), 0) << "the shown window plays on";
    seconds(1);
    EXPECT_EQ(window->frameIndex(), 1U);
}

// Names are typed by players, so tags in them have to appear as characters and not as formatting.
// The pioneers' names come with the push, the guild's name from the room data.
TEST_F(GuildWarPioneerTest, PioneersAndGuildsNamesWithMarkupShowAsTyped) {
    auto push = threeAgainstTwo();
    push.mutable_vselfpioneers(0)->set_strname("<b>Ann</b>");
    push.mutable_venemypioneers(1)->set_strname("<font color=\"#FF0000\">Yul</font>");
    room().enemyGuildInfo->guildName = "<i>Hawks</i>";
    receive(4508, push);
    open();
    EXPECT_EQ(seenText(window->side(1).nameText(0)), "<b>Ann</b>");
    EXPECT_EQ(seenText(window->side(2).nameText(1)), "<font color=\"#FF0000\">Yul</font>");
    EXPECT_EQ(seenText(window->side(2).guildText()), "<i>Hawks</i>");
}

TEST_F(GuildWarPioneerTest, ADuelWithoutFramesIsDecidedWhenThePlaybackReachesIt) {
    auto push = threeAgainstTwo();
    // Empties the duel's steps but keeps its entry, so duel 1 stays at index 1 and still matches
    // its slot and its result.
    push.mutable_vframes(0)->clear_vframes();
    receive(4508, push);
    open();
    EXPECT_TRUE(window->side(1).result(0)->visible()) << "nothing to play in duel 0";
    EXPECT_EQ(window->duelIndex(), 1U);
    // Duel 0 used up no second, so this one already plays the single step of duel 1 and ends it.
    seconds(1);
    EXPECT_EQ(window->duelIndex(), 2U);
    EXPECT_TRUE(window->side(2).result(1)->visible());
}

// Duel 0 names a guild that is on neither side, and duel 1 has no entry at all. Both count as lost
// for the own side, which also leaves its count at 0 of 3.
TEST_F(GuildWarPioneerTest, AnUnknownWinnerOrAShortResultListGivesTheEnemyTheDuel) {
    auto push = threeAgainstTwo();
    push.clear_vpioneerwarret();
    push.add_vpioneerwarret(555);
    receive(4508, push);
    open();
    seconds(3);
    EXPECT_EQ(window->side(2).resultClip(0)->currentFrame(), 1);
    EXPECT_EQ(window->side(2).resultClip(1)->currentFrame(), 1);
    EXPECT_EQ(window->side(1).countText()->text(), "0/3");
}

// The answer 4507 and the push 4508 raise the same update event, so the window has to tell fresh
// duels from a mere change of the pioneer list. The second push carries the same content as the
// first and must still restart the playback.
TEST_F(GuildWarPioneerTest, ALaterWarsDuelsPlayAnewButARefreshDuringThePlaybackDoesNot) {
    receive(4508, threeAgainstTwo());
    open();
    seconds(1);
    protocol::Channel2U_SetPioneers set;
    set.set_nret(0);
    set.add_vpioneers(11);
    receive(4507, set);
    EXPECT_EQ(window->frameIndex(), 1U) << "the refresh starts no second playback";
    // Two steps are left, one in each duel, so four seconds are more than enough to reach the end.
    seconds(4);
    EXPECT_EQ(window->duelIndex(), 2U);
    receive(4508, threeAgainstTwo());
    // The restart happens with the push itself, before another second passes: the index, the marks
    // and the bars are all back at their beginning.
    EXPECT_EQ(window->duelIndex(), 0U) << "a later war's duels start from the first";
    EXPECT_FALSE(window->side(1).result(0)->visible());
    EXPECT_EQ(window->side(2).bar(0)->currentFrame(), 10);
    seconds(2);
    EXPECT_EQ(window->duelIndex(), 1U);
}

TEST_F(GuildWarPioneerTest, TheCountdownClosesIntoTheWarMapOneSecondAfterTheEnd) {
    war->guildWarVO->npineerfightendtime = 5000;
    receive(4508, threeAgainstTwo());
    open();
    // With 9.4 seconds left the text shows 10, so a begun second counts as a whole one.
    raise(EnumEventType::UPDATE_SERVER_TIME, 4990.6);
    EXPECT_EQ(window->downcountText()->text(),
              vexar::GlobalString::generateString(vexar::GlobalString::GUILD_WAR_START, "00:00:10"));
    raise(EnumEventType::UPDATE_SERVER_TIME, 5000.0);
    EXPECT_EQ(window->downcountText()->text(),
              vexar::GlobalString::generateString(vexar::GlobalString::GUILD_WAR_START, "00:00:00"));
    // Reaching the end time is not enough to close: at 5000 the text shows zero and the window
    // stays, and 5001 takes it away and raises the war map's event.
    EXPECT_NE(window->parent(), nullptr) << "the window stays at the end time";
    EXPECT_TRUE(std::find(heard.begin(), heard.end(), "SHOW_GUILDWARFIGHT") == heard.end());
    raise(EnumEventType::UPDATE_SERVER_TIME, 5001.0);
    EXPECT_EQ(window->parent(), nullptr) << "off the screen";
    EXPECT_EQ(heard.back(), "SHOW_GUILDWARFIGHT");
}

// The frame is current * 10 / total in whole numbers, so 99 of 100 gives 9 and the full bar is
// kept for full hit points. A total of 0 gives frame 0 instead of a division by zero, and 150 of
// 100 is held at 10.
TEST(PioneersItemTest, TheBarShowsTenthsOfTheTroopsHitPoints) {
    struct Case {
        std::int32_t current;
        std::int32_t total;
        std::int32_t frame;
    };
    for (const auto c : {Case{100, 100, 10}, Case{99, 100, 9}, Case{0, 100, 0}, Case{5, 0, 0}, Case{150, 100, 10}}) {
        EXPECT_EQ(vexar::PioneersItem::barFrame(c.current, c.total), c.frame) << c.current << "/" << c.total;
    }
}

} // namespace
} // namespace guildtest
