// The guild-war model: the side rule both ways (0 outside the map), the personal log's texts,
// time prefix and fight records, the guild log's texts by side and stronghold group, the ten
// lines kept, tile updates, the bracket with its road buffs, a bracket of another guild dropped
// on joining a new one, and the empty state of a new record and after quitting.
#include "models/GuildWarModel.h"

#include "EnglishTexts.h"
#include "PingModelBeans.h"
#include "configs/GuildBattleConfig.h"
#include "configs/GuildConfig.h"
#include "configs/GuildWarMapConfig.h"
#include "configs/TableTest.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/SelfModel.h"
#include "models/vo/GuildVSInfoVO.h"
#include "models/vo/GuildWarAttackVO.h"
#include "models/vo/GuildWarRecVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarTileVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vexar::EnumEventType;
using vexar::GlobalString;
using vexar::GuildWarModel;

// Log messages carry a guild id, and the model compares it with this membership to tell the
// player's side from the other.
constexpr std::int32_t OWN_GUILD = 7;
// 09:05:30 in a zone one hour east of UTC.
constexpr double AT_0905_LOCAL = 8 * 3600 + 5 * 60 + 30;

// The fixture gives the war model a small map and a known guild, and keeps what its three log and
// fight events carry. The order of a fight and its log line can be checked as well.
class GuildWarModelTest : public configtest::TableTest {
protected:
    void SetUp() override {
        modeltest::loadEnglishTexts();
        setLanguage("en");
        std::string points = "<root>";
        for (int id = 1; id <= 19; ++id) {
            // The two ends, 1 and 19, get type 0 and the points between them type 1, which the log
            // texts name Colony. Each value is ten times the id, so the number in a line shows
            // which point was used.
            const int type = id == 1 || id == 19 ? 0 : 1;
            points += "<pos id=\"" + std::to_string(id) + "\" type=\"" + std::to_string(type) + "\" value=\"" +
                      std::to_string(id * 10) + "\"/>";
        }
        table("guildwar_mapconf", points + "</root>");
        table("guild_battleconf", R"(<root><serverbattle upBuffParam="500" middleBuffParam="1000" downBuffParam="1500"/></root>)");
        table("guildconf", "<root/>");
        addGoodsReaders();
        add<vexar::GuildConfig>();
        add<vexar::GuildWarMapConfig>();
        add<vexar::GuildBattleConfig>();
        modeltest::PingModelBeans::addTo(container());
        add<vexar::VexarExpConfig>();
        add<vexar::SelfModel>();
        guilds = std::make_shared<vexar::GuildModel>(std::make_shared<platform::ManualWallClock>(0, 0));
        container().addBean(platform::BeanAddition::of(guilds));
        // The membership is in place before the war model is made and added, so each test starts
        // with the player in guild 7.
        joinGuild(OWN_GUILD);
        // The time is given in UTC seconds and the offset in minutes: 08:05:30 plus 60 minutes
        // gives the 09:05 that starts the log lines.
        model = std::make_shared<GuildWarModel>(std::make_shared<platform::ManualWallClock>(AT_0905_LOCAL, 60));
        container().addBean(platform::BeanAddition::of(model));
        m_listening += container().dispatcher().addEventListener(
            EnumEventType::GUILD_WAR_ATTACK.name(), [this](const platform::Event& event) {
                // The payload is a pointer to the fight, so it is dereferenced twice and the fight
                // itself is copied. The tests can then read it after the call that raised it has
                // returned.
                attacks.push_back(**event.as(EnumEventType::GUILD_WAR_ATTACK));
                // The number of stored lines is taken while the event is running. A value of 0 for
                // the first fight shows that it is announced before its line enters the log.
                linesAtAttack.push_back(model->guildWarVO->vecWarLog.size());
            });
        m_listening += container().dispatcher().addEventListener(
            EnumEventType::GUILD_WAR_USER_LOG.name(),
            [this](const platform::Event& event) { userLines.push_back(*event.as(EnumEventType::GUILD_WAR_USER_LOG)); });
        m_listening += container().dispatcher().addEventListener(
            EnumEventType::GUILD_WAR_LOG.name(),
            [this](const platform::Event& event) { guildLines.push_back(*event.as(EnumEventType::GUILD_WAR_LOG)); });
    }

    // This replaces the membership record but announces nothing. A test that wants the war model
    // to notice the change has to dispatch UPDATE_HAS_GUILD itself.
    void joinGuild(std::int32_t guild) {
        guilds->userGuildVO = std::make_shared<vexar::UserGuildVO>();
        guilds->userGuildVO->nguilddbid = guild;
    }

    void playOtherSide() { model->guildWarVO->roomData->bChangeLocal = true; }

    std::shared_ptr<vexar::GuildModel> guilds;
    std::shared_ptr<GuildWarModel> model;
    std::vector<vexar::GuildWarAttackVO> attacks;
    std::vector<std::size_t> linesAtAttack;
    std::vector<std::string> userLines;
    std::vector<std::string> guildLines;

private:
    platform::ConnectionBag m_listening;
};

TEST_F(GuildWarModelTest, TheSideRuleMirrorsTilesOnTheOtherSideAndNamesNothingOutsideTheMap) {
    struct Case {
        bool otherSide;
        std::int32_t tile;
        std::int32_t point;
    };
    // The mirror is not a subtraction from 20: tile 2 goes to 16, not 18. Tile 10 stays in place,
    // and numbers outside 1 to 19 give 0 on either side.
    const Case cases[] = {{false, 1, 1},  {false, 2, 2},  {false, 19, 19}, {false, 0, 0},  {false, 20, 0},
                          {true, 1, 19},  {true, 19, 1},  {true, 2, 16},   {true, 16, 2},  {true, 10, 10},
                          {true, 0, 0},   {true, 20, 0},  {true, -4, 0}};
    for (const Case& c : cases) {
        model->guildWarVO->roomData->bChangeLocal = c.otherSide;
        EXPECT_EQ(model->pointOfTile(c.tile), c.point) << c.otherSide << " " << c.tile;
        // Point 0 is left out of the way back because several tiles lead to it, such as 0, 20 and
        // -4, so it has no single tile to return to.
        if (c.point != 0) {
            EXPECT_EQ(model->tileOfPoint(c.point), c.tile) << "its own inverse";
        }
    }
}

TEST_F(GuildWarModelTest, AFightLogNamesItsPointByTheSideRuleAndEndsAFightAtIt) {
    playOtherSide();
    // Tile 2 seen from the other side is point 16, and the fight is raised there. The tile, name
    // and number fill the line, while the fourth parameter does not appear in it.
    model->addUserMsg(1, {"2", "Bob", "30", "x"});
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].tileID, 16);
    EXPECT_TRUE(attacks[0].bWin);
    EXPECT_EQ(linesAtAttack[0], 0u) << "the fight plays before the line is stored";
    ASSERT_EQ(userLines.size(), 1u);
    EXPECT_EQ(userLines[0], "[09:05]" + GlobalString::generateString(GlobalString::WAR_USER_LOG_1, "Colony", "Bob", "30"));

    model->guildWarVO->roomData->bChangeLocal = false;
    // With the side turned back, tile 2 stays point 2. Kind 8 ends the fight as a loss, where kind
    // 1 above ended it as a win.
    model->addUserMsg(8, {"2", "Bob"});
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_EQ(attacks[1].tileID, 2);
    EXPECT_FALSE(attacks[1].bWin);
}

TEST_F(GuildWarModelTest, KillLinesHaveNoTimeAndUnknownKindsNoLine) {
    // Kind 9 stores its sentence without the time prefix. Kinds 11 and -1 produce neither a line
    // nor a fight, so a single line is left after the three calls.
    model->addUserMsg(9, {"Ann", "5"});
    model->addUserMsg(11, {"1"});
    model->addUserMsg(-1, {"1"});
    EXPECT_TRUE(attacks.empty());
    ASSERT_EQ(userLines.size(), 1u);
    EXPECT_EQ(userLines[0], "Ann completed 5 kills at Corps Battle. Bravo!");
}

TEST_F(GuildWarModelTest, MissingPartsReadEmptyAndATileOutsideTheMapNamesNoPointAndPlaysNoFight) {
    // Tile 25 is outside the map, so its name is empty and no fight is raised, yet the line is
    // still written. Missing parameters fill their places with empty text, even when the list
    // itself is empty.
    model->addUserMsg(2, {"25"});
    model->addUserMsg(4, {});
    EXPECT_TRUE(attacks.empty());
    ASSERT_EQ(userLines.size(), 2u);
    EXPECT_EQ(userLines[0], "[09:05]" + GlobalString::generateString(GlobalString::WAR_USER_LOG_2, "", "", "", ""));
    EXPECT_EQ(userLines[1], "[09:05]" + GlobalString::generateString(GlobalString::WAR_USER_LOG_4, ""));
}

TEST_F(GuildWarModelTest, ANameInALogLineIsEscapedForItsMarkup) {
    model->addUserMsg(5, {"3", "<b>Eve</b>"});
    ASSERT_EQ(userLines.size(), 1u);
    EXPECT_NE(userLines[0].find("&lt;b&gt;Eve"), std::string::npos) << userLines[0];
}

TEST_F(GuildWarModelTest, TheGuildLogPicksItsTextBySideAndStrongholdGroup) {
    struct Case {
        std::int32_t type;
        std::int32_t guild;
        std::int32_t tile;
        const std::string* text;
    };
    // Changing both the type and the guild gives the same text, so type 1 for the own guild
    // matches type 0 for another. That side reads 5 for tile 3, 0 for 13 and 15, and 1 for 16 and
    // 17; the opposite side reads 4, 2 and 3 for the same groups.
    const Case cases[] = {
        {1, OWN_GUILD, 3, &GlobalString::WAR_GUILD_LOG_5},  {1, 99, 3, &GlobalString::WAR_GUILD_LOG_4},
        {0, OWN_GUILD, 3, &GlobalString::WAR_GUILD_LOG_4},  {0, 99, 3, &GlobalString::WAR_GUILD_LOG_5},
        {1, OWN_GUILD, 13, &GlobalString::WAR_GUILD_LOG_0}, {1, 99, 11, &GlobalString::WAR_GUILD_LOG_2},
        {0, OWN_GUILD, 15, &GlobalString::WAR_GUILD_LOG_2}, {0, 99, 15, &GlobalString::WAR_GUILD_LOG_0},
        {1, OWN_GUILD, 17, &GlobalString::WAR_GUILD_LOG_1}, {0, 99, 16, &GlobalString::WAR_GUILD_LOG_1},
        {0, OWN_GUILD, 18, &GlobalString::WAR_GUILD_LOG_3}, {1, 99, 18, &GlobalString::WAR_GUILD_LOG_3},
    };
    for (const Case& c : cases) {
        // The lines of the case before are removed, because each case expects exactly one line and
        // compares the first.
        guildLines.clear();
        model->addGuildMsg(c.type, {std::to_string(c.guild), "Kim", std::to_string(c.tile)});
        ASSERT_EQ(guildLines.size(), 1u) << c.type << " " << c.guild << " " << c.tile;
        EXPECT_EQ(guildLines[0], "[09:05]" + GlobalString::generateString(*c.text, "Kim", "Colony", c.tile * 10))
            << c.type << " " << c.guild << " " << c.tile;
    }
}

TEST_F(GuildWarModelTest, TheGuildLogTurnsTheTileBySideAndMakesNoLineOffTheGroups) {
    playOtherSide();
    // Tile 17 turns into point 3 before the group is chosen. The line therefore uses text 5 and
    // the value 30; without the turn it would use text 1 and 170.
    model->addGuildMsg(1, {std::to_string(OWN_GUILD), "Kim", "17"});
    ASSERT_EQ(guildLines.size(), 1u);
    EXPECT_EQ(guildLines[0], "[09:05]" + GlobalString::generateString(GlobalString::WAR_GUILD_LOG_5, "Kim", "Colony", 30));
    guildLines.clear();
    // The texts cover certain groups of tiles only. The two ends of the map, a tile between the
    // groups, numbers off the map and an empty text give no line, and the log keeps just the one
    // made above.
    for (const char* tile : {"19", "8", "0", "30", ""}) {
        model->addGuildMsg(0, {std::to_string(OWN_GUILD), "Kim", tile});
    }
    model->addGuildMsg(1, {std::to_string(OWN_GUILD), "Kim"});
    model->addGuildMsg(4, {std::to_string(OWN_GUILD), "Kim", "3"});
    EXPECT_TRUE(guildLines.empty());
    EXPECT_EQ(model->guildWarVO->vecWarLog.size(), 1u) << "only the first line";
}

TEST_F(GuildWarModelTest, ShipAttackLinesNameTheMemberAndTheDamageBySide) {
    // These lines have no tile: the name and the damage follow the guild id directly. The extra
    // fourth parameter of the first message does not reach its line.
    model->addGuildMsg(3, {std::to_string(OWN_GUILD), "Kim", "900", "1"});
    model->addGuildMsg(2, {"99", "Lee", "400"});
    ASSERT_EQ(guildLines.size(), 2u);
    EXPECT_EQ(guildLines[0], "[09:05]" + GlobalString::generateString(GlobalString::WAR_GUILD_LOG_9, "Kim", "900"));
    EXPECT_EQ(guildLines[1], "[09:05]" + GlobalString::generateString(GlobalString::WAR_GUILD_LOG_10, "Lee", "400"));
}

TEST_F(GuildWarModelTest, PersonalAndGuildLinesShareTheLastTenPlaces) {
    model->addGuildMsg(3, {std::to_string(OWN_GUILD), "first", "1"});
    // With the guild line before the loop, eleven lines go into ten places. The oldest one, the
    // guild line, drops out, which leaves the kill lines from 0 to 9.
    for (int line = 0; line < 10; ++line) {
        model->addUserMsg(10, {"Ann", std::to_string(line)});
    }
    const auto& log = model->guildWarVO->vecWarLog;
    ASSERT_EQ(log.size(), 10u);
    EXPECT_EQ(log.front(), "Ann completed 0 kills at Corps Battle. Bravo!");
    EXPECT_EQ(log.back(), "Ann completed 9 kills at Corps Battle. Bravo!");
}

TEST_F(GuildWarModelTest, ATileUpdateReachesTheFirstTileOfItsPointOnly) {
    auto& tiles = model->guildWarVO->roomData->vecTile;
    // Two tiles share id 4 on purpose. The update stops at the first, so the second keeps its
    // guild of 0, and the later update for id 5 finds no tile and changes nothing.
    for (int at = 0; at < 2; ++at) {
        tiles.push_back(std::make_shared<vexar::GuildWarTileVO>());
        tiles.back()->tileid = 4;
    }
    vexar::GuildWarTileVO update;
    update.tileid = 4;
    update.guilddbid = 9;
    update.camp = 2;
    update.userdbidArr = {5, 6};
    update.lastawardtime = 77;
    model->updateTile(update);
    update.tileid = 5;
    model->updateTile(update);
    EXPECT_EQ(tiles[0]->guilddbid, 9);
    EXPECT_EQ(tiles[0]->camp, 2);
    EXPECT_EQ(tiles[0]->userdbidArr, (std::vector<vexar::PlayerId>{5, 6}));
    EXPECT_EQ(tiles[0]->lastawardtime, 77);
    EXPECT_EQ(tiles[1]->guilddbid, 0);
}

TEST_F(GuildWarModelTest, TheBracketBringsTheRoadBuffsAndGoesWhenThePlayerJoinsAnotherGuild) {
    auto records = std::make_shared<vexar::GuildWarVO::RecList>(1, std::make_shared<vexar::GuildWarRecVO>());
    model->initWarRec(records);
    // The start time is set so that its removal can be seen later. It has to go together with the
    // bracket when the player joins another guild.
    model->guildWarVO->roomData->warStartTime = 5000;
    EXPECT_EQ(model->guildWarVO->vecGuildWarRec, records);
    EXPECT_EQ(model->guildWarVO->upBuffParam, 500);
    EXPECT_EQ(model->guildWarVO->middleBuffParam, 1000);
    EXPECT_EQ(model->guildWarVO->downBuffParam, 1500);

    container().dispatcher().dispatch(EnumEventType::UPDATE_HAS_GUILD);
    EXPECT_EQ(model->guildWarVO->vecGuildWarRec, records) << "the same guild keeps its bracket";
    guilds->userGuildVO = nullptr;
    container().dispatcher().dispatch(EnumEventType::UPDATE_HAS_GUILD);
    EXPECT_EQ(model->guildWarVO->vecGuildWarRec, records) << "leaving a guild keeps the war state";

    // The player passes from guild 7 through no guild to guild 8, and the old bracket still goes.
    // Having no guild in between must not make the model forget whose bracket it holds.
    joinGuild(8);
    container().dispatcher().dispatch(EnumEventType::UPDATE_HAS_GUILD);
    EXPECT_EQ(model->guildWarVO->vecGuildWarRec, nullptr);
    EXPECT_FALSE(model->guildWarVO->roomData->warStartTime.has_value());
    EXPECT_EQ(model->guildWarVO->upBuffParam, 500) << "the rest of the war state stays";
}

TEST_F(GuildWarModelTest, ANewRecordAndOneAfterQuittingAreEmpty) {
    model->addUserMsg(9, {"Ann", "5"});
    model->initWarRec(std::make_shared<vexar::GuildWarVO::RecList>());
    model->guildWarVO->pioneers = {1, 2, 3};
    // Holding the old record keeps it alive, so the new one cannot reuse its address. The
    // comparison after quitGame then proves that the record was replaced and not merely cleared.
    const auto before = model->guildWarVO;
    model->quitGame();
    const auto& state = *model->guildWarVO;
    EXPECT_NE(model->guildWarVO, before);
    EXPECT_EQ(state.pioneers, (std::vector<vexar::PlayerId>{0, 0, 0}));
    EXPECT_TRUE(state.vecMember.empty());
    EXPECT_TRUE(state.vecWarLog.empty());
    EXPECT_EQ(state.vecGuildWarRec, nullptr);
    EXPECT_EQ(state.vecGuildWarRank, nullptr);
    ASSERT_NE(state.roomData, nullptr);
    EXPECT_TRUE(state.roomData->vecTile.empty());
    EXPECT_FALSE(state.roomData->warStartTime.has_value());
    ASSERT_NE(state.roomData->myGuildInfo, nullptr);
    ASSERT_NE(state.roomData->enemyGuildInfo, nullptr);
    EXPECT_EQ(state.roomData->enemyGuildInfo->guildID, 0);
}

} // namespace
