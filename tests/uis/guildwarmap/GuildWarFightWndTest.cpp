// The war map in the whole client over the sample tables and the map's layout, the player's
// guild listed second in the room: what the opening draws and where it places the player, the
// taps by the side rule and the two countdowns, the bars' frames and percents, the log panel,
// the mode panel, and the effects of fights, war events, halos and the war's end.
#include "uis/guildwar/FightModelWnd.h"
#include "uis/guildwar/GuildWarFightWnd.h"
#include "uis/guildwar/GuildwarInfoWnd.h"
#include "uis/guildwar/MatchPointItem.h"

#include "common/LoadGroupVO.h"
#include "configs/ShipNPCConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/PingModel.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildVSInfoVO.h"
#include "models/vo/GuildWarAttackVO.h"
#include "models/vo/GuildWarEventVO.h"
#include "models/vo/GuildWarMapPosVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarTileVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ShipLevelVO.h"
#include "models/vo/UserGuildVO.h"
#include "models/vo/WarVexarHPVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/display/TextField.h"
#include "protocol/guildwarmap.pb.h"
#include "support/ChildPath.h"
#include "support/client/GameServerMessages.h"
#include "tqfw/util/ObjectPool.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace guildwarfightwndtest {
namespace {

using vexar::EnumEventType;
using vexar::GuildWarFightWnd;
using Bytes = std::vector<std::uint8_t>;

constexpr std::int32_t OWN = 7;
constexpr std::int32_t ENEMY = 8;
// The server time, in seconds, at which each test starts; the tests give event end times as
// offsets from it.
constexpr double kNow = 1784073600;

std::shared_ptr<vexar::GuildMemberVO> pioneer(std::int32_t id, const char* name) {
    auto member = std::make_shared<vexar::GuildMemberVO>();
    member->nuserdbid = id;
    member->strusername = name;
    return member;
}

// Fills the guild-war model with one fixed room before anything is drawn. A test may still change
// the room or the player, and then calls open(), which sets window; until then window is null and
// the helpers that use it must not be called.
class GuildWarFightWndTest : public testsupport::GameServerMessages {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        client.container()->find<vexar::PingModel>()->serverTime(kNow);
        auto guild = client.container()->find<vexar::GuildModel>();
        // A guild record that is already there is kept and only its id is set, so that the room's
        // guild 7 counts as the player's.
        if (!guild->userGuildVO) {
            guild->userGuildVO = std::make_shared<vexar::UserGuildVO>();
        }
        guild->userGuildVO->nguilddbid = OWN;
        model = client.container()->find<vexar::GuildWarModel>();
        const auto ships = client.container()->find<vexar::ShipNPCConfig>();
        auto& room = *model->guildWarVO->roomData;
        room.bChangeLocal = true;
        auto& own = *room.myGuildInfo;
        own.guildID = OWN;
        own.guildName = "Iron Wolves";
        own.guildScore = 40;
        own.shiplevel = ships->getShipByLevel(5);
        own.guildMaxHP = 2000;
        // The two guilds try both cases of the percent: 1534 of 2000 is a fraction to be cut, and
        // the enemy's 2600 of 2000 is above the maximum and has to be capped.
        own.guildHP = 1534;
        // A null entry is a pioneer place nobody holds, which the drawing has to accept.
        own.vecPioneers = {pioneer(2001, "Valkyrie"), pioneer(2002, "Raven"), nullptr};
        auto& enemy = *room.enemyGuildInfo;
        enemy.guildID = ENEMY;
        enemy.guildName = "Red Hawks";
        enemy.guildScore = 10;
        enemy.shiplevel = ships->getShipByLevel(3);
        enemy.guildMaxHP = 2000;
        enemy.guildHP = 2600;
        enemy.vecPioneers = {pioneer(3001, "Red Baron"), nullptr, nullptr};
        // The winners of the upper, middle and lower road, in that order; 0 means nobody won the
        // road.
        room.vpioneerwarret = {OWN, ENEMY, 0};
        model->guildWarVO->upBuffParam = 500;
        model->guildWarVO->middleBuffParam = 250;
        model->guildWarVO->downBuffParam = 1000;
        // Points 1 to 7 belong to camp 1, 8 to 12 to nobody and 13 to 19 to camp 2. The tiles are
        // pushed in order, so point n sits at index n - 1. These ids are the map's own point
        // numbers, unlike the tile numbers in the server messages.
        for (std::int32_t point = 1; point <= 19; ++point) {
            auto tile = std::make_shared<vexar::GuildWarTileVO>();
            tile->tileid = point;
            tile->camp = point < 8 ? 1 : point > 12 ? 2 : 0;
            room.vecTile.push_back(tile);
        }
        // Point 1 lists the player, which makes it his starting place. Pioneer 2001 is listed here
        // and on point 5 as well, to show which of two entries wins.
        room.vecTile[0]->userdbidArr = {2001, player->dbID};
        room.vecTile[4]->userdbidArr = {2002, 3001, 2001};
        // The start values of the two countdowns are globals, so they are set again for each test;
        // opening the map uses up the action value.
        vexar::GlobalVar::g_guildWar_action_time = 15;
        vexar::GlobalVar::g_guildWar_relive_time = 20;
    }

    // Opens the map by way of the group load and waits until it is on the stage. A failed wait
    // returns from this helper only, so tests wrap the call in ASSERT_NO_FATAL_FAILURE to avoid
    // going on with a null window.
    void open() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("guildgroup", platform::DeferredEvent(EnumEventType::SHOW_GUILDWARFIGHT));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([] {
            const auto window = vexar::cachedWindow<GuildWarFightWnd>();
            return window && window->stage() && window->visible();
        }));
        window = vexar::cachedWindow<GuildWarFightWnd>();
        // Drops what the opening sent, so that a test's first sentBytes() holds only the answer to
        // its own taps.
        sentBytes();
    }
    // Plays one second of server time without waiting for it. The model gets the new time before
    // the event goes out, so a listener that asks the model sees the same second as the event.
    void second() {
        now += 1;
        client.container()->find<vexar::PingModel>()->serverTime(now);
        dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, now);
        client.runFrame();
    }
    void tapPoint(std::int32_t point) {
        const auto* item = window->item(point);
        // A failure here ends the helper but not the test; the point number in the message tells
        // which tap was lost.
        ASSERT_TRUE(item && item->button()) << point;
        client.tap(*item->button());
        client.runFrame();
    }
    // Lists the points in ascending order, so the result can be compared directly with a written
    // list.
    std::vector<std::int32_t> enabledPoints() const {
        std::vector<std::int32_t> points;
        for (std::int32_t point = 1; point <= 19; ++point) {
            if (window->item(point)->enabled()) {
                points.push_back(point);
            }
        }
        return points;
    }
    // Looks at the map's direct children only, in drawing order. A clip that has been taken off
    // the map is no longer found, which is how the tests notice that an effect has ended.
    std::vector<std::shared_ptr<platform::MovieClip>> clipsNamed(const std::string& name) const {
        std::vector<std::shared_ptr<platform::MovieClip>> found;
        for (int index = 0; index < window->map()->numChildren(); ++index) {
            if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(window->map()->getChildAt(index));
                clip && clip->name() == name) {
                found.push_back(clip);
            }
        }
        return found;
    }

    std::shared_ptr<vexar::GuildWarModel> model;
    std::shared_ptr<GuildWarFightWnd> window;
    double now = kNow;
};

TEST_F(GuildWarFightWndTest, TheOpeningDrawsTheRoomAndPlacesThePlayerOnHisShip) {
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(testsupport::childAs<platform::TextField>(window->map(), "txtMyGuildName")->text(), "Iron Wolves");
    EXPECT_EQ(testsupport::childAs<platform::TextField>(window->map(), "txtEnemyScore")->text(), "10");
    EXPECT_EQ(testsupport::childAs<platform::TextField>(window->map(), "txtPlayerName")->text(), player->name);
    // 1534 of 2000 is 76.7 percent: the text drops the fraction and gives 76%, while the bar
    // rounds up to the eighth of its ten frames.
    EXPECT_EQ(window->barFrame("mcMyBlood"), 8);
    EXPECT_EQ(window->barText("mcMyBlood"), "76%");
    // 2600 of 2000 would be 130 percent; both the frame and the text stop at full.
    EXPECT_EQ(window->barFrame("mcEnemyBlood"), 10);
    EXPECT_EQ(window->barText("mcEnemyBlood"), "100%");
    EXPECT_EQ(window->barFrame("mcTroopBlood"), 10);
    EXPECT_EQ(window->holderFrame(5), 1);
    EXPECT_EQ(window->holderFrame(10), 0);
    EXPECT_EQ(window->holderFrame(15), 2);
    EXPECT_EQ(window->currentPoint(), 1);
    // The player stands on point 1, so his ship's three neighbours can be tapped and the ship
    // itself cannot.
    EXPECT_EQ(enabledPoints(), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(window->actioncdtime(), 15) << "the first move takes the start value";
    // The start value is set back to -1 once taken, so it starts one wait and not another at the
    // next opening.
    EXPECT_EQ(vexar::GlobalVar::g_guildWar_action_time, -1);
    // Pioneers: Valkyrie stood on 1 and on 5 in the room; 5 is drawn last, so she stands there.
    const auto* five = window->item(5);
    ASSERT_EQ(five->markers().size(), 3u);
    // Three markers on one point are stacked 24 pixels apart, at -36, -12 and +12 from the point.
    EXPECT_EQ(five->markers()[0]->y(), five->y() - 36);
    EXPECT_EQ(five->markers()[1]->y(), five->y() - 12);
    EXPECT_EQ(five->markers()[2]->y(), five->y() + 12);
    EXPECT_TRUE(window->item(1)->markers().empty());
    EXPECT_EQ(testsupport::childAs<platform::TextField>(window->ownPioneers()[0], "txtTroopName")->text(), "Vanguard 1");
    EXPECT_EQ(testsupport::childAs<platform::TextField>(window->enemyPioneers()[0], "txtName")->text(), "Red Baron");
    // Road badges: upper won by the own guild, middle by the enemy, lower by nobody.
    EXPECT_TRUE(window->buffBadges()[0]->visible());
    // The badge moves to the side of the road's winner, and x 480 divides the two sides.
    EXPECT_LT(window->buffBadges()[0]->x(), 480);
    EXPECT_GT(window->buffBadges()[1]->x(), 480);
    EXPECT_FALSE(window->buffBadges()[2]->visible());
    // The parameter is in hundredths of a percent: 250 is shown as 2.5%.
    EXPECT_EQ(testsupport::childAs<platform::TextField>(window->buffBadges()[1], "txtPencent")->text(), "2.5%");
    ASSERT_TRUE(window->ownHalo() && window->enemyHalo());
    EXPECT_EQ(window->ownHalo()->x(), -75);
    EXPECT_EQ(window->enemyHalo()->x(), 866);

    // Opening again adds no second panel, marker or halo.
    const int children = window->numChildren();
    const int mapChildren = window->map()->numChildren();
    // Sent without the group load, so it reaches the window that is already open.
    dispatcher().dispatch(EnumEventType::SHOW_GUILDWARFIGHT);
    client.runFrame();
    EXPECT_EQ(window->numChildren(), children);
    EXPECT_EQ(window->map()->numChildren(), mapChildren);
}

// Ids come from the server as signed 32-bit numbers while the player's id is unsigned. 4294967295
// and -1 have the same 32 bits, so the two must be taken as one player.
TEST_F(GuildWarFightWndTest, APlayerIdAboveTheSignedRangeMeetsTheServersListByItsWrap) {
    player->dbID = 4294967295u;
    // The fixture's entry for the player is removed first, so only the wrapped id can place him.
    // Index 9 is point 10.
    model->guildWarVO->roomData->vecTile[0]->userdbidArr.clear();
    model->guildWarVO->roomData->vecTile[9]->userdbidArr = {vexar::playerIdOf(std::int32_t{-1})};
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(window->currentPoint(), 10);
}

// A list with no entries and a missing list are different cases: the first means no hit points are
// left, the second leaves the bar full.
TEST_F(GuildWarFightWndTest, AnEmptyHitPointListDrawsAnEmptyTroopBar) {
    ASSERT_NO_FATAL_FAILURE(open());
    const auto hp = std::make_shared<std::vector<vexar::WarVexarHPVO>>();
    window->setVexarHp(hp);
    EXPECT_EQ(window->barFrame("mcTroopBlood"), 0) << "an empty list";
    window->setVexarHp(nullptr);
    EXPECT_EQ(window->barFrame("mcTroopBlood"), 10) << "no list: full";
}

// Follows one move from the blocked tap to the server's answer. A tap only sends a request; the
// test then supplies the tile push that moves the player.
TEST_F(GuildWarFightWndTest, TapsFollowTheSideRuleAndWaitForTheCountdowns) {
    ASSERT_NO_FATAL_FAILURE(open());
    tapPoint(2);
    EXPECT_TRUE(sentBytes().empty()) << "the action countdown runs";
    // The first tick still shows 15, since the text is written with the value before it is
    // lowered. Fifteen more ticks bring it to 0, and one further tick clears the text.
    second();
    EXPECT_EQ(window->countdownText(), "Action CD: 15s");
    for (int step = 0; step < 15; ++step) {
        second();
    }
    EXPECT_EQ(window->countdownText(), "Action CD: 0s");
    EXPECT_EQ(enabledPoints(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    second();
    EXPECT_EQ(window->countdownText(), "");
    tapPoint(2);
    // The message starts with its length, low byte first, which counts the id and the body: 2 + 2
    // = 4. The id is 0x10EE, and 0x08 marks field 1. The value is zigzag coded, so tile 16 is
    // written as 32, or 0x20.
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xEE, 0x10, 0x08, 0x20})) << "point 2 is tile 16";
    tapPoint(1);
    // Going back to the ship is a message of its own, with no tile and no body, so the length is
    // just the 2 bytes of the id.
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0xF7, 0x10})) << "back to the ship";

    // A tile push for tile 16 listing the player places him on point 2; no new wait was pushed.
    protocol::Channel2U_GuildWarTileInfo push;
    auto* tile = push.mutable_twartile();
    tile->set_nroomindex(1);
    tile->set_ntileid(16);
    tile->set_nguilddbid(OWN);
    tile->set_nlastawardtime(0);
    // The push has signed ids, so the player's unsigned id is cast to the form the server would
    // send.
    tile->add_vuserdbids(static_cast<std::int32_t>(player->dbID));
    receive(4333, push);
    EXPECT_EQ(window->currentPoint(), 2);
    EXPECT_EQ(window->holderFrame(2), 1);
    // The choice now follows point 2: the ship behind it and point 5 ahead of it.
    EXPECT_EQ(enabledPoints(), (std::vector<std::int32_t>{1, 5}));
    EXPECT_EQ(window->actioncdtime(), -1);
    // Near entries outside the map enable nothing.
    window->item(2)->mapData->near.push_back(0);
    // The points run from 1 to 19, so 0 lies just below the range and 25 above it; using either to
    // look up an item would find no point.
    window->item(2)->mapData->near.push_back(25);
    // Setting the same position again makes the window work out the enabled points from the
    // changed list.
    window->setMyPos(2);
    EXPECT_EQ(enabledPoints(), (std::vector<std::int32_t>{1, 5}));
    // Cuts off the two entries added above, so the map data does not carry them any further.
    window->item(2)->mapData->near.resize(2);
}

TEST_F(GuildWarFightWndTest, ADefeatCountsTheRevivalDownAndHoldsTheActionWait) {
    ASSERT_NO_FATAL_FAILURE(open());
    // A running wait is set first, to show that the defeat cancels it: 5 becomes -1.
    window->setActioncdtime(5);
    vexar::GlobalVar::g_guildWar_relive_time = 4;
    raise(EnumEventType::GUILD_WAR_USER_DEAD);
    EXPECT_EQ(window->actioncdtime(), -1);
    EXPECT_EQ(window->relivecdtime(), 4);
    // A new action wait is set while the revival count runs. Ticks one to three show 4, 3 and 2
    // for the revival and leave the 6 alone; on tick four the action text takes over with 6, and
    // on tick five it shows 5.
    window->setActioncdtime(6);
    std::vector<std::string> shown;
    for (int step = 0; step < 5; ++step) {
        second();
        shown.push_back(window->countdownText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Waiting for revival: 4s", "Waiting for revival: 3s",
                                               "Waiting for revival: 2s", "Action CD: 6s", "Action CD: 5s"}))
        << "the revival text with 1 and 0 is overwritten; the action wait was paused";
}

TEST_F(GuildWarFightWndTest, TheLogPanelKeepsTheLastTwentyLines) {
    ASSERT_NO_FATAL_FAILURE(open());
    // One line more than the panel keeps, so the oldest one has to go.
    for (int line = 1; line <= 21; ++line) {
        raise(EnumEventType::GUILD_WAR_LOG, "line " + std::to_string(line));
    }
    raise(EnumEventType::GUILD_WAR_USER_LOG, std::string());
    const auto& lines = window->info()->lines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front(), "line 2");
    EXPECT_EQ(lines.back(), "line 21");
    EXPECT_TRUE(window->info()->text()->markup());
    EXPECT_TRUE(window->info()->text()->text().starts_with("line 2\nline 3\n"));
}

// Checks that the open log panel does not lie over the close button, by asking the stage what a
// tap would hit at nine places on the button.
TEST_F(GuildWarFightWndTest, TheLogPanelSlidInLeavesEveryPartOfTheCloseButtonTappable) {
    ASSERT_NO_FATAL_FAILURE(open());
    const auto show = testsupport::firstBelow(window->info(), "btnShow");
    ASSERT_TRUE(show);
    client.tap(*show);
    // Gives the panel time to finish sliding, since the positions are only worth testing once it
    // is at rest.
    client.runSeconds(1);
    ASSERT_TRUE(window->info()->shownIn());
    const auto close = testsupport::firstBelow(window, "btnclose");
    ASSERT_TRUE(close);
    const platform::Rect box = close->getBounds(nullptr);
    auto& stage = client.engine().stage();
    // Places at 10, 50 and 90 percent of the width and height cover the middle and come near each
    // edge and corner without touching the border.
    for (const double fx : {0.1, 0.5, 0.9}) {
        for (const double fy : {0.1, 0.5, 0.9}) {
            const platform::Point at{box.x + box.width * fx, box.y + box.height * fy};
            const auto hit = stage.hitTest(at);
            const platform::DisplayObject* under = hit.get();
            // The hit may be a part inside the button, so the search climbs through the parents.
            // It ends at the button, or at null when something else is on top, and null fails the
            // check.
            while (under && under != close.get()) {
                under = under->parent();
            }
            EXPECT_EQ(under, close.get()) << "a tap at " << at.x << "," << at.y;
        }
    }
}

// Every text the map draws: the points' numbers and the map's own texts.
std::vector<std::shared_ptr<platform::TextField>> mapTexts(const GuildWarFightWnd& window) {
    std::vector<std::shared_ptr<platform::TextField>> texts;
    // Only direct children are taken. A text inside a badge or a marker is left out, as it would
    // always lie under the thing it belongs to.
    const auto collect = [&texts](const platform::DisplayObjectContainer& parent) {
        for (int index = 0; index < parent.numChildren(); ++index) {
            if (auto text = std::dynamic_pointer_cast<platform::TextField>(parent.getChildAt(index))) {
                texts.push_back(std::move(text));
            }
        }
    };
    collect(*window.map());
    for (std::int32_t point = 1; point <= 19; ++point) {
        // A point whose sprite is missing or cannot hold children gives a null pointer here and
        // adds no text.
        if (const auto* sprite = dynamic_cast<const platform::DisplayObjectContainer*>(window.item(point)->sprite().get())) {
            collect(*sprite);
        }
    }
    return texts;
}

bool overlaps(const platform::Rect& one, const platform::Rect& other) {
    return !one.intersection(other).isEmpty();
}

// What the edition's map draws: no text under a badge, a holder mark or a marker, and no holder
// mark or badge under two pioneers standing on one point.
void expectNothingCovered(GuildWarFightWnd& window, const std::shared_ptr<vexar::GuildWarRoomVO>& roomData) {
    const auto texts = mapTexts(window);
    // Nineteen point numbers and at least six texts of the map itself. Without this check an empty
    // list would let the loops below pass without comparing anything.
    ASSERT_GE(texts.size(), 19u + 6u);
    std::vector<std::pair<std::string, std::shared_ptr<platform::DisplayObject>>> tags;
    // Points 2 to 18 give 17 holder marks, the number the resize further down relies on.
    for (std::int32_t point = 2; point <= 18; ++point) {
        tags.emplace_back("mc_name" + std::to_string(point),
                          testsupport::childAt(window.map(), "mc_name" + std::to_string(point)));
    }
    // The lambda holds tags by reference, so each call checks whatever the list contains at that
    // moment; the code below changes the list between calls. Tags that are not visible cover
    // nothing and pass.
    const auto expectUncovered = [&](const std::string& when) {
        for (const auto& [name, tag] : tags) {
            ASSERT_TRUE(tag) << name;
            for (const auto& text : texts) {
                EXPECT_FALSE(tag->visible() && overlaps(tag->getBounds(nullptr), text->getBounds(nullptr)))
                    << name << " covers the text \"" << text->text() << "\" at " << text->getBounds(nullptr).x
                    << "," << text->getBounds(nullptr).y << " " << when;
            }
        }
    };
    auto& room = *roomData;
    // Badges stand on the winner's side, so one round with the own guild and one with the enemy as
    // winner of all roads tests both places of each badge.
    for (const auto& winners : {std::vector<std::int32_t>{OWN, OWN, OWN}, std::vector<std::int32_t>{ENEMY, ENEMY, ENEMY}}) {
        room.vpioneerwarret = winners;
        window.setData(roomData, 500, 250, 1000);
        // Cuts the list back to the holder marks, so the second round does not add the badges and
        // the player's marker a second time.
        tags.resize(17);
        for (std::size_t road = 0; road < 3; ++road) {
            tags.emplace_back("badge " + std::to_string(road + 1), window.buffBadges()[road]);
        }
        tags.emplace_back("the player's marker", testsupport::childAt(window.map(), "mc_point"));
        for (std::int32_t point = 1; point <= 19; ++point) {
            window.setMyPos(point);
            expectUncovered((winners[0] == OWN ? "with the own guild's badges" : "with the enemy's badges") +
                            std::string(", the player on point ") + std::to_string(point));
        }
    }
    // A copy taken before tags is reused for the pioneers. The player's marker was added last, so
    // pop_back removes exactly that one and leaves the 17 holder marks and the three badges.
    auto marks = tags;
    marks.pop_back();  // the player's own marker shares his point with whoever stands there
    for (std::int32_t point = 1; point <= 19; ++point) {
        auto tile = std::make_shared<vexar::GuildWarTileVO>();
        tile->tileid = point;
        // Both own pioneers on one point give the stack of two markers whose room is being tested.
        tile->userdbidArr = {2001, 2002};
        window.UpdateTile(tile);
        // From here the lambda compares the pioneers with the texts, while the loop after it
        // compares them with the holder marks and badges.
        tags = {{"pioneer 1", window.ownPioneers()[0]}, {"pioneer 2", window.ownPioneers()[1]}};
        expectUncovered("on point " + std::to_string(point));
        for (const auto& [name, mark] : marks) {
            for (const auto& [pioneerName, pioneer] : tags) {
                EXPECT_FALSE(mark->visible() && overlaps(mark->getBounds(nullptr), pioneer->getBounds(nullptr)))
                    << pioneerName << " covers " << name << " on point " << point;
            }
        }
        // The same tile with an empty list takes both pioneers off again before the next point is
        // tried.
        tile->userdbidArr.clear();
        window.UpdateTile(tile);
    }
}

// Repeats the check for each language, because the texts and their sizes may differ between the
// layouts. The opening comes first, so that the layouts are loaded before a map is built directly.
TEST_F(GuildWarFightWndTest, NoTextOrMarkOfTheMapLiesUnderABadgeAHolderMarkOrAMarkerInAnyEdition) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string saved = vexar::GlobalConfig::g_language;
    for (const char* language : {"en", "de", "es"}) {
        SCOPED_TRACE(language);
        vexar::GlobalConfig::g_language = language;
        // A fresh map is built after the language is set; the window opened above was built under
        // the earlier one.
        const auto map = std::make_shared<GuildWarFightWnd>();
        expectNothingCovered(*map, model->guildWarVO->roomData);
        map->dispose();
    }
    // The language is a global that other tests read. A failed assertion inside
    // expectNothingCovered returns from that function only, so this line is still reached.
    vexar::GlobalConfig::g_language = saved;
}

TEST_F(GuildWarFightWndTest, TheModePanelMarksTheModeAndAsksForIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    const auto autoButton = testsupport::childAt(window, "btnauto");
    ASSERT_TRUE(autoButton);
    EXPECT_EQ(window->autoCaption(), "Auto");
    client.tap(*autoButton);
    // The panel slides in, so the tap on its button waits until its y is less than 381.
    client.runUntil([this] { return window->fightModel()->y() < 640 - 259; });
    EXPECT_FALSE(autoButton->visible());
    const auto middle = testsupport::childAt(window->fightModel(), "spr_fightmodel.btn2");
    ASSERT_TRUE(middle);
    client.tap(*middle);
    client.runFrame();
    EXPECT_EQ(window->fightModel()->markedMode(), 2);
    // Id 0x1196 with the mode in field 1, zigzag coded: mode 2 is written as 4. Reading the bytes
    // also clears them, so the check at the end sees only the second choice.
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0x96, 0x11, 0x08, 0x04}));
    EXPECT_TRUE(autoButton->visible());
    EXPECT_EQ(window->autoCaption(), "Auto");
    client.tap(*autoButton);
    client.runUntil([this] { return window->fightModel()->y() < 640 - 259; });
    client.tap(*testsupport::childAt(window->fightModel(), "spr_fightmodel.btn4"));
    client.runFrame();
    EXPECT_EQ(window->autoCaption(), "Manual");
    // The fourth button sends 0, not 4, and is the choice that changes the caption to Manual.
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0x96, 0x11, 0x08, 0x00}));
}

// Covers the life of an event's clips: looping while the event lasts, going back to the pool, and
// being taken from it for the next event.
TEST_F(GuildWarFightWndTest, AnEventWithTimeLeftLoopsOnEachPointUntilItsOwnTimerReturnsIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    vexar::GuildWarEventVO event;
    event.id = 3;
    event.nendtime = static_cast<std::int32_t>(kNow) + 13;
    event.noriguild = OWN;
    event.vtiles = {8, 9};
    // The end is 13 s after kNow and the clock stands at 0.3 s, so 12.7 s remain; the timer uses
    // the whole seconds, 12.
    client.container()->find<vexar::PingModel>()->serverTime(kNow + 0.3);
    window->warEvent(event, true);
    auto clips = clipsNamed("mc_eff_event_3");
    ASSERT_EQ(clips.size(), 2u);
    for (const auto& clip : clips) {
        EXPECT_TRUE(clip->loop());
        EXPECT_LT(window->map()->getChildIndex(clip.get()), 4) << "behind the points";
    }
    EXPECT_EQ(window->pendingEventTimers(), 2u) << "one timer per clip, though both ids share the moment";
    // Frames of 100 ms: 119 of them make 11.9 s, just before the timer ends, and six more make
    // 12.5 s. A timer of 12.7 or 13 s would still show the clips then.
    for (int frame = 0; frame < 119; ++frame) {
        client.runFrame(100);
    }
    EXPECT_EQ(clipsNamed("mc_eff_event_3").size(), 2u);
    for (int frame = 0; frame < 6; ++frame) {
        client.runFrame(100);
    }
    EXPECT_TRUE(clipsNamed("mc_eff_event_3").empty()) << "each back after 12 s";
    EXPECT_EQ(window->idleClips("mc_eff_event_3"), 2u);
    EXPECT_EQ(window->pendingEventTimers(), 0u);

    // Pushed after its end: the two clips from the pool play once each and go back.
    client.container()->find<vexar::PingModel>()->serverTime(kNow + 20);
    window->warEvent(event, true);
    clips = clipsNamed("mc_eff_event_3");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(window->idleClips("mc_eff_event_3"), 0u) << "taken from the pool";
    EXPECT_FALSE(clips[0]->loop());
    EXPECT_EQ(window->pendingEventTimers(), 0u);
    ASSERT_TRUE(client.runUntil([this] { return clipsNamed("mc_eff_event_3").empty(); }));
    EXPECT_EQ(window->idleClips("mc_eff_event_3"), 2u) << "each clip in the pool once";
}

// One event draws two kinds of clip: a single one beside the ship of the guild it belongs to, and
// one on each listed point. For the enemy the ship's clip is mirrored, hence the scale of -1.
TEST_F(GuildWarFightWndTest, AnEnemyShipEventStartsMirroredBesideItsShip) {
    ASSERT_NO_FATAL_FAILURE(open());
    vexar::GuildWarEventVO event;
    event.id = 5;
    event.nendtime = 0;
    event.noriguild = ENEMY;
    event.vtiles = {16, 17};
    window->warEvent(event, false);
    const auto ship = clipsNamed("mc_eff_event_5");
    ASSERT_EQ(ship.size(), 1u);
    EXPECT_EQ(ship[0]->x(), 918);
    EXPECT_EQ(ship[0]->y(), 273);
    EXPECT_EQ(ship[0]->scaleX(), -1);
    const auto points = clipsNamed("mc_eff_event_5_2");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->x(), window->item(16)->x());
    // The event is sent through the dispatcher this time, which carries a shared pointer, so the
    // copy gets a new id and leaves the first event unchanged.
    auto unknown = std::make_shared<vexar::GuildWarEventVO>(event);
    unknown->id = 8;
    raise(EnumEventType::GUILD_WAR_EVENT, unknown);
    const auto& played = client.soundOutput.requests;
    EXPECT_NE(std::find(played.begin(), played.end(), "play war_event_8"), played.end())
        << "its sound plays, though no clip is drawn";
    EXPECT_TRUE(clipsNamed("mc_eff_event_8").empty());
}

// The outcome is drawn when a fight clip ends, from the latest fight known by then. The loss on
// point 5 is followed at once by the win on point 9, so both clips end in a win shown at point 9.
TEST_F(GuildWarFightWndTest, TwoQuickFightsShowTheSecondsOutcomeTwice) {
    ASSERT_NO_FATAL_FAILURE(open());
    auto lost = std::make_shared<vexar::GuildWarAttackVO>();
    lost->tileID = 5;
    lost->bWin = false;
    auto won = std::make_shared<vexar::GuildWarAttackVO>();
    won->tileID = 9;
    won->bWin = true;
    raise(EnumEventType::GUILD_WAR_ATTACK, lost);
    raise(EnumEventType::GUILD_WAR_ATTACK, won);
    EXPECT_EQ(clipsNamed("mc_zhandou").size(), 2u);
    ASSERT_TRUE(client.runUntil([this] { return clipsNamed("mc_zhandou").empty(); }));
    const auto outcomes = clipsNamed("mc_shengli_en");
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(clipsNamed("mc_shibai_en").empty());
    for (const auto& outcome : outcomes) {
        EXPECT_EQ(outcome->x(), window->item(9)->x());
    }
}

// The end picture comes with a button that catches the next tap. That tap sends id 0x10F6 without
// a body, hides the map and removes the picture and the button, so the kept window does not show
// them again.
TEST_F(GuildWarFightWndTest, TheWarsEndShowsItsPictureAndTheNextTapClosesTheMap) {
    ASSERT_NO_FATAL_FAILURE(open());
    raise(EnumEventType::GUILD_WAR_END, false);
    EXPECT_EQ(clipsNamed("war_end_eff").size(), 1u);
    const auto catcher = testsupport::childAt(window, "btnend");
    ASSERT_TRUE(catcher);
    client.tap(*catcher);
    client.runFrame();
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0xF6, 0x10}));
    EXPECT_FALSE(window->visible() && window->stage()) << "hidden";
    EXPECT_FALSE(testsupport::childAt(window, "btnend"));
    EXPECT_TRUE(clipsNamed("war_end_eff").empty()) << "a picture still playing goes with the map";
    EXPECT_TRUE(vexar::cachedWindow<GuildWarFightWnd>()) << "kept for the next opening";
}

TEST_F(GuildWarFightWndTest, ANewRoomDrawsItsOwnHalosAndDisposingStopsTheTimers) {
    ASSERT_NO_FATAL_FAILURE(open());
    const auto first = window->ownHalo();
    ASSERT_TRUE(first);
    // An update within the same room must return the very same halo object, not a new one that
    // looks alike.
    raise(EnumEventType::GUILD_WAR_INFO);
    EXPECT_EQ(window->ownHalo(), first) << "the guild state keeps the halo";
    // Without a ship level there is nothing to choose a halo by, so an old halo left from the
    // previous drawing would show up here.
    model->guildWarVO->roomData->myGuildInfo->shiplevel = nullptr;
    dispatcher().dispatch(EnumEventType::SHOW_GUILDWARFIGHT);
    client.runFrame();
    EXPECT_FALSE(window->ownHalo()) << "a ship without a level has no halo in the new room";

    vexar::GuildWarEventVO event;
    event.id = 4;
    // Thirty seconds ahead, so the timer is certainly still running when the window is disposed.
    event.nendtime = static_cast<std::int32_t>(kNow) + 30;
    event.vtiles = {10};
    window->warEvent(event, true);
    EXPECT_EQ(window->pendingEventTimers(), 1u);
    window->dispose();
    EXPECT_EQ(window->pendingEventTimers(), 0u);
    EXPECT_TRUE(window->disposed());
    // The window was disposed by hand, so its entry is removed by hand too; otherwise a later
    // lookup would return the disposed window.
    vexar::GlobalVar::g_Views.erase("GuildWarFightWnd");
}

// Takes the way of a real quit instead of a direct dispose. Here the window must also leave the
// cache by itself, with no help from the test.
TEST_F(GuildWarFightWndTest, QuittingDisposesTheMapWithItsEventTimers) {
    ASSERT_NO_FATAL_FAILURE(open());
    vexar::GuildWarEventVO event;
    event.id = 3;
    event.nendtime = static_cast<std::int32_t>(kNow) + 30;
    event.vtiles = {8};
    window->warEvent(event, true);
    ASSERT_EQ(window->pendingEventTimers(), 1u);
    raise(EnumEventType::QUIT_GAME, false);
    EXPECT_TRUE(window->disposed());
    EXPECT_EQ(window->pendingEventTimers(), 0u);
    EXPECT_FALSE(vexar::cachedWindow<GuildWarFightWnd>()) << "the next account builds its own map";
}

} // namespace
} // namespace guildwarfightwndtest
