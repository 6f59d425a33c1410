// What a table tells of its damaged rows, once per table when loading ends: repeated ids (the
// guild shop and the mines among the tables), keyed rows dropped for want of a readable id, and
// numbers that held text, whether the reader scans its table, walks a parsed document or keys
// its rows by a text. A table without damage says nothing.
#include "TableTest.h"
#include "configs/AnnounceConfig.h"
#include "configs/BattleConfig.h"
#include "configs/ChargeConfig.h"
#include "configs/CostConfig.h"
#include "configs/DirectConfig.h"
#include "configs/FightBgConfig.h"
#include "configs/GuildConfig.h"
#include "configs/GuildShopConfig.h"
#include "configs/GuildWarRankBonusConfig.h"
#include "configs/HonorShopConfig.h"
#include "configs/EmbattleConfig.h"
#include "configs/MineConfig.h"
#include "configs/PilotBattleShowConfig.h"
#include "configs/PlayerExpConfig.h"
#include "configs/ShopConfig.h"
#include "configs/VexarExpConfig.h"
#include "configs/VipConfig.h"
#include "configs/VipsignConfig.h"
#include "models/vo/AnnounceVO.h"
#include "models/vo/BattleBaseVO.h"
#include "models/vo/ChargePosVO.h"
#include "models/vo/ChargeQualityBaseVO.h"
#include "models/vo/CostVO.h"
#include "models/vo/FightBackgroudVO.h"
#include "models/vo/GuildVO.h"
#include "models/vo/HonorShopBaseVO.h"
#include "models/vo/MineBaseVO.h"
#include "models/vo/VexarExpVO.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>

namespace configtest {
namespace {

using platform::LogLevel;
using testsupport::LogCapture;

// Each test puts its tables, adds the reader, which loads at once, and then reads the captured
// log. The capture lives as long as the test and reset() does not touch it, so a loop over cases
// has to clear it for each case.
class TableWarningsTest : public TableTest {
protected:
    // The goods' tables are missing and say so: only the shop's own lines count.
    std::shared_ptr<vexar::GuildShopConfig> addGuildShop() { return addWithGoods<vexar::GuildShopConfig>(); }
    // A table whose rows name goods, over their tables (missing, and quiet about it).
    template <typename Config> std::shared_ptr<Config> addWithGoods() {
        addGoodsReaders();
        // The place of this call matters: clearing before the goods readers are added would leave
        // their lines in the count, and clearing after the reader under test is added would lose
        // the warning that its loading has just written.
        log.clear();
        return add<Config>();
    }
    LogCapture log;
};

// The third row reuses id 1, so the lookup has to give its cdtime of 90 and not the 60 of the
// first row. Row 2 is there to show that a row between the two is no trouble: one warning comes
// out, naming id 1 alone.
TEST_F(TableWarningsTest, ARepeatedMineIdIsToldAndTheLaterRowWins) {
    table("mineconf", R"(<mines>
        <mine id="1" type1="1" cdtime="60"/>
        <mine id="2" type1="2" cdtime="60"/>
        <mine id="1" type1="3" cdtime="90"/>
    </mines>)");
    const auto mines = add<vexar::MineConfig>();

    EXPECT_EQ(mines->getMineByID(1)->maxTime, 90);
    ASSERT_EQ(log.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "MineConfig: table \"mineconf\" repeats the id 1; the later row wins"));
}

// The shop keeps a list as well as a lookup by id, so a repeated id costs no row here, unlike in
// the mines. All three entries stay, and id 5 finds the one that costs 10 and not the later one
// that costs 30. The message therefore ends in "both rows stay".
TEST_F(TableWarningsTest, ARepeatedGuildShopIdIsToldAndBothRowsStayInFileOrder) {
    table("guildshopconf", R"(<shop>
        <item id="5" itemid="0" costDonation="10"/>
        <item id="6" itemid="0" costDonation="20"/>
        <item id="5" itemid="0" costDonation="30"/>
    </shop>)");
    const auto shop = addGuildShop();

    ASSERT_EQ(shop->vecShop.size(), 3u);
    EXPECT_EQ(shop->getEntry(5)->costHonor, 10) << "the first of the two is found by id";
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "GuildShopConfig: table \"guildshopconf\" repeats the id 5; both rows stay"));
}

TEST_F(TableWarningsTest, KeyedRowsWithoutAReadableIdAreDroppedAndToldOncePerTable) {
    struct Case {
        const char* label;
        const char* row;
        const char* told;
    };
    // An empty id counts as a missing one and is told as "without id", while a text is quoted as
    // being no number. The told tag shows the row's first attribute, whichever that is: max="30"
    // when the row has no id, the id itself otherwise.
    const Case cases[] = {
        {"no id", R"(<level max="30" maxMember="30"/>)", "<level max=\"30\"> without id"},
        {"an empty id", R"(<level id="" max="30"/>)", "<level id=\"\"> without id"},
        {"text for the id", R"(<level id="two" max="30"/>)",
         "<level id=\"two\"> whose id \"two\" is no number"},
    };
    for (const Case& c : cases) {
        // A new container and source let the same reader class load again from this case's table
        // alone. The log needs its own clearing, or the second case would count two warnings.
        reset();
        log.clear();
        // The sound row with id 1 comes first in each case, so the checks can show that dropping
        // the damaged row leaves its neighbour in place.
        table("guildconf", std::string("<levels><level id=\"1\" max=\"20\"/>") + c.row + "</levels>");
        const auto guild = add<vexar::GuildConfig>();

        EXPECT_EQ(guild->getGuildByID(1)->max, 20) << c.label;
        // A missing or unreadable number elsewhere reads as 0, so a null here proves that the row
        // was dropped and not stored under that default.
        EXPECT_EQ(guild->getGuildByID(0), nullptr) << c.label << ": not filed under 0";
        ASSERT_EQ(log.count(LogLevel::Warning), 1u) << c.label;
        EXPECT_TRUE(
            log.contains(LogLevel::Warning, std::string("GuildConfig: table \"guildconf\" dropped 1 row "
                                                        "without a readable id (") +
                                                c.told + ")"))
            << c.label;
    }
}

// The shops, the VIP sign-in, the guild war's rank bonuses, the help topics and the mech levels
// key their rows too: a row without its key is dropped and told, never kept under 0.
TEST_F(TableWarningsTest, EveryKeyedTableDropsARowWithoutItsKey) {
    struct Case {
        const char* loader;
        const char* rows;
        // Adds the reader and reports whether the rows kept are the expected ones. As adding is
        // what loads the table, the expected warning exists only after this has been called.
        std::function<bool()> keepsOnlyTheGoodRows;
        const char* told;
    };
    const Case cases[] = {
        {"directconf", R"(<e><error id="1" name="a"/><error name="b"/></e>)",
         [this] { return add<vexar::DirectConfig>()->vec.size() == 1; },
         "DirectConfig: table \"directconf\" dropped 1 row without a readable id (<error name=\"b\"> without id)"},
        {"guildWarRankBonusconf", R"(<b><level id="1" bonusGx="5"/><level id="x" bonusGx="6"/></b>)",
         [this] { return add<vexar::GuildWarRankBonusConfig>()->vec.size() == 1; },
         "GuildWarRankBonusConfig: table \"guildWarRankBonusconf\" dropped 1 row without a readable id "
         "(<level id=\"x\"> whose id \"x\" is no number)"},
        {"honorShopconf", R"(<s><item id="1" itemid="0" costHonor="10"/><item id="" itemid="0"/></s>)",
         [this] { return addWithGoods<vexar::HonorShopConfig>()->vec.size() == 1; },
         "HonorShopConfig: table \"honorShopconf\" dropped 1 row without a readable id (<item id=\"\"> without id)"},
        {"shopconf", R"(<s><item id="1" itemid="0" price="10"/><item itemid="0" price="20"/></s>)",
         [this] { return addWithGoods<vexar::ShopConfig>()->vec().size() == 1; },
         "ShopConfig: table \"shopconf\" dropped 1 row without a readable id (<item itemid=\"0\"> without id)"},
        {"vipsignconf", R"(<v><vipSign id="1" needVipLv="1"/><vipSign needVipLv="2"/></v>)",
         [this] { return addWithGoods<vexar::VipsignConfig>()->vec.size() == 1; },
         "VipsignConfig: table \"vipsignconf\" dropped 1 row without a readable id (<vipSign needVipLv=\"2\"> without id)"},
        {"vexarexpconf", R"(<x><vexarExp lv="1" exp1="10"/><vexarExp exp1="20"/><vexarExp lv="2" exp1="30"/></x>)",
         [this] {
             // The row without lv stands between levels 1 and 2. Asking with level 1 has to give
             // the row of level 2, which shows that both good rows were kept and that the keyless
             // one did not come between them.
             const auto second = add<vexar::VexarExpConfig>()->getMaxExp(1);
             return second && second->level == 2;
         },
         "VexarExpConfig: table \"vexarexpconf\" dropped 1 row without a readable id (<vexarExp exp1=\"20\"> without lv)"},
    };
    for (const Case& c : cases) {
        // Both clearings come before the table is put, since reset() would throw away a table put
        // earlier.
        reset();
        log.clear();
        table(c.loader, c.rows);
        EXPECT_TRUE(c.keepsOnlyTheGoodRows()) << c.loader;
        // Checks that the line is there but not how many warnings there are, so a further warning
        // would not fail this test.
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.told)) << c.loader;
    }
}

// Both readers share one container and one log, and each writes its own line. The message names
// the attribute that serves as the key, level for one table and num for the other, so it differs
// with the reader and is not fixed to "id".
TEST_F(TableWarningsTest, TablesKeyedByAnotherAttributeDropTheRowsWithoutIt) {
    table("vipconf", R"(<vips><vip level="1" pay="10"/><vip pay="20"/></vips>)");
    table("embattleconf", R"(<embattles><embattle num="x" level="5"/><embattle num="2" level="8"/></embattles>)");
    add<vexar::VipConfig>();
    add<vexar::EmbattleConfig>();

    EXPECT_TRUE(log.contains(LogLevel::Warning, "VipConfig: table \"vipconf\" dropped 1 row without a readable id "
                                                "(<vip pay=\"20\"> without level)"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "EmbattleConfig: table \"embattleconf\" dropped 1 row without a "
                                                "readable id (<embattle num=\"x\"> whose num \"x\" is no number)"));
}

// Five rows give one line with two parts. Row 5 has no id and is dropped; rows 1 and 2 hold
// "sixty" and "1.5x" and stay with 0 in that field. A number followed by a letter is not read up
// to the letter: "1.5x" gives 0 and not 1.5. Rows 3 and 4 must not be mentioned.
TEST_F(TableWarningsTest, TextInANumberIsReadAsZeroAndToldWithItsRows) {
    table("mineconf", R"(<mines>
        <mine id="1" cdtime="sixty"/>
        <mine id="2" cdtime="60" goldparam="1.5x"/>
        <mine id="3" cdtime="60" goldparam="0x10"/>
        <mine id="4" cdtime="" goldparam=" 2 "/>
        <mine cdtime="60"/>
    </mines>)");
    const auto mines = add<vexar::MineConfig>();

    // The damaged row is still found by its id: text in a field other than the key costs the field
    // and not the row.
    EXPECT_EQ(mines->getMineByID(1)->maxTime, 0);
    ASSERT_EQ(log.count(LogLevel::Warning), 1u) << "one line for the whole table";
    EXPECT_TRUE(log.contains(
        LogLevel::Warning,
        "MineConfig: table \"mineconf\" dropped 1 row without a readable id (<mine cdtime=\"60\"> "
        "without id); holds text where a number belongs in 2 rows, read as 0 "
        "(<mine id=\"1\"> cdtime=\"sixty\", <mine id=\"2\"> goldparam=\"1.5x\")"))
        << "hexadecimal, blanks and an empty text are numbers";
}

// Rows 2 to 5 hold text, which makes four damaged rows. The message quotes the first three and
// counts the rest, 4 - 3 = 1, as "and 1 more", so a badly damaged table still gives one line of
// bounded length.
TEST_F(TableWarningsTest, ATableReadFromItsRootTellsOfTextInItsRowsToo) {
    table("userlvconf", R"(<levels>
        <userLv lv="1" exp="10"/><userLv lv="2" exp="many"/><userLv lv="3" exp="a"/>
        <userLv lv="4" exp="b"/><userLv lv="5" exp="c"/>
    </levels>)");
    add<vexar::PlayerExpConfig>();

    ASSERT_EQ(log.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains(
        LogLevel::Warning,
        "PlayerExpConfig: table \"userlvconf\" holds text where a number belongs in 4 rows, read "
        "as 0 (<userLv lv=\"2\"> exp=\"many\", <userLv lv=\"3\"> exp=\"a\", <userLv lv=\"4\"> "
        "exp=\"b\" and 1 more)"));
}

TEST_F(TableWarningsTest, ParsedAndTextKeyedTablesTellOfTheirDamagedRowsTheSameWay) {
    struct Case {
        const char* label;
        const char* loader;
        // Each case brings its own reader and lookups, as the readers have no common way to ask
        // for a row. The loop puts the table before calling this.
        const char* text;
        // Adds the reader and checks what it kept.
        std::function<void()> loadAndCheck;
        const char* told;
    };
    // In each case the expected line is the whole message, with the dropped rows first and the
    // rows holding text after them, joined by a semicolon when a table has both kinds. Changing
    // the wording or the order of the parts in the message breaks these cases.
    const Case cases[] = {
        {"costs keyed by a text", "costconfig",
         R"(<costs><cost id="EGG" type="1" count="450"/><cost type="1" count="5"/><cost id="" type="2"/>
            <cost id="PIT" type="1" count="many"/></costs>)",
         [&] {
             // With a text as the key, "EGG" is a proper id and no damage. What is left to drop is
             // a missing id and an empty one, 2 rows in all, and the empty one must not be found
             // under "". PIT keeps its row, with its count of "many" read as 0.
             const auto costs = add<vexar::CostConfig>();
             EXPECT_EQ(costs->getCostByID("EGG")->count, 450);
             EXPECT_EQ(costs->getCostByID("PIT")->count, 0);
             EXPECT_EQ(costs->getCostByID(""), nullptr);
         },
         "CostConfig: table \"costconfig\" dropped 2 rows without a readable id (<cost type=\"1\"> without id, "
         "<cost id=\"\"> without id); holds text where a number belongs in 1 row, read as 0 (<cost id=\"PIT\"> "
         "count=\"many\")"},
        {"fight backgrounds", "fightbgconf",
         R"(<bgs><bg id="4" bgcname="sea"/><bg bgcname="sky"/></bgs>)",
         [&] {
             // The second row has a picture but no id, so a lookup of 0 must not give "sky".
             const auto backgrounds = add<vexar::FightBgConfig>();
             EXPECT_EQ(backgrounds->getBackgroundVO(4)->bgUrl, "sea");
             EXPECT_EQ(backgrounds->getBackgroundVO(0), nullptr);
         },
         "FightBgConfig: table \"fightbgconf\" dropped 1 row without a readable id (<bg bgcname=\"sky\"> "
         "without id)"},
        {"battle pilots", "pilotbattleshowconf",
         R"(<shows><pilotBattleShow vexarID="101" pilotID="1001"/><pilotBattleShow vexarID="abc" pilotID="1002"/>
            <pilotBattleShow vexarID="102" pilotID="x"/></shows>)",
         [&] {
             // Two kinds of damage look different to the caller: mech 102 keeps its row and gives
             // pilot 0, while the row with the key "abc" is gone, so that asking for 0 gives
             // NO_PILOT and not pilot 1002.
             const auto pilots = add<vexar::PilotBattleShowConfig>();
             EXPECT_EQ(pilots->getPilot(101), 1001);
             EXPECT_EQ(pilots->getPilot(102), 0);
             EXPECT_EQ(pilots->getPilot(0), vexar::PilotBattleShowConfig::NO_PILOT);
         },
         "PilotBattleShowConfig: table \"pilotbattleshowconf\" dropped 1 row without a readable id "
         "(<pilotBattleShow vexarID=\"abc\"> whose vexarID \"abc\" is no number); holds text where a number "
         "belongs in 1 row, read as 0 (<pilotBattleShow vexarID=\"102\"> pilotID=\"x\")"},
        {"charges, their levels and energies", "chargeconf",
         R"(<charges>
              <pos><index pos="1" advanceLevel="1"/><index advanceLevel="2"/></pos>
              <charge><chargeLevel id="7" maxLevel="3"><level level="1" param="x"/></chargeLevel>
                      <chargeLevel id="seven" maxLevel="4"/></charge>
              <vexar2Energy><materialVexar offerEnergy="50"/></vexar2Energy>
              <crisp2Energy><materialCrisp itemId="6101" offerEnergy="5"/></crisp2Energy>
            </charges>)",
         [&] {
             // One table with several sections, whose damage is added up into one line: an index,
             // a chargeLevel and a materialVexar are dropped, 3 rows in all, and a level nested in
             // a charge holds text.
             const auto charges = add<vexar::ChargeConfig>();
             // The table counts positions from 1 and the lookup from 0, so pos="1" is found at 0.
             // A row without pos, read as 0, would have landed at -1, which is why the next check
             // asks for that.
             EXPECT_EQ(charges->getChargePosByPos(0)->advanceLevel, 1);
             EXPECT_EQ(charges->getChargePosByPos(-1), nullptr);
             EXPECT_EQ(charges->getChargeByID(7)->maxLevel, 3);
             EXPECT_EQ(charges->getChargeByID(0), nullptr);
             // This lookup gives a number and not a pointer, so 0 stands for no row. Had the row
             // without vexarId been kept under 0, the answer would be its 50.
             EXPECT_EQ(charges->getVexarEnergyByVexar(0), 0);
             EXPECT_EQ(charges->getItemEnergyByID(6101), 5);
         },
         "ChargeConfig: table \"chargeconf\" dropped 3 rows without a readable id (<index advanceLevel=\"2\"> "
         "without pos, <chargeLevel id=\"seven\"> whose id \"seven\" is no number, <materialVexar "
         "offerEnergy=\"50\"> without vexarId); holds text where a number belongs in 1 row, read as 0 (<level "
         "level=\"1\"> param=\"x\")"},
        {"stages, their robots and awards", "battleconf",
         R"(<battles>
              <battle id="105" type="1" chapterId="1" level="x">
                <robot><player><vexar pos="left" vexarId="1"/></player></robot>
                <awards><award id="gold"/></awards>
              </battle>
              <battle type="1" chapterId="1"/>
            </battles>)",
         [&] {
             // The stage's robots and awards refer to these readers, so they are added first. The
             // log is cleared after them and before the stage reader, so the count below covers
             // the stage table alone.
             addStageReaders();
             log.clear();
             const auto stages = add<vexar::BattleConfig>();
             // Text is looked for in nested rows too: the battle's level, the pos of a robot's
             // vexar and the id of an award make 3 rows. The award's id is no key of the table, so
             // "gold" is told as text in a number and not as a dropped row.
             EXPECT_EQ(stages->getBattle(105)->level, 0);
             EXPECT_EQ(stages->getBattle(0), nullptr);
         },
         "BattleConfig: table \"battleconf\" dropped 1 row without a readable id (<battle type=\"1\"> without "
         "id); holds text where a number belongs in 3 rows, read as 0 (<battle id=\"105\"> level=\"x\", <vexar "
         "pos=\"left\"> pos=\"left\", <award id=\"gold\"> id=\"gold\")"},
        {"announcements, a list", "announceconf",
         R"(<announce><title>News</title><announcement id="first" name="A">Text</announcement></announce>)",
         [&] {
             const auto pages = add<vexar::AnnounceConfig>();
             // No row is looked up by id here, so the id "first" is merely a number that could not
             // be read and the announcement stays. The assertion also guards the access to vec[0]
             // on the next line.
             ASSERT_EQ(pages->vec.size(), 1u) << "a list keeps every row";
             EXPECT_EQ(pages->vec[0]->info, "Text");
         },
         "AnnounceConfig: table \"announceconf\" holds text where a number belongs in 1 row, read as 0 "
         "(<announcement id=\"first\"> id=\"first\")"},
    };
    for (const Case& c : cases) {
        // Names the case in failures raised inside loadAndCheck, which do not carry the label
        // themselves. A failed ASSERT in there leaves only the lambda, so the checks after the
        // call still run.
        SCOPED_TRACE(c.label);
        reset();
        log.clear();
        table(c.loader, c.text);
        // Has to come before the log is read: the reader is added in here, and for the stages the
        // log is cleared in here as well.
        c.loadAndCheck();

        EXPECT_EQ(log.count(LogLevel::Warning), 1u) << "one line for the whole table";
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.told));
    }
}

// Guards against false alarms: an attribute that is not there, an empty one, a negative number and
// a decimal fraction are all accepted without a word. The count is taken after both tables have
// loaded, so a line from either one fails the test.
TEST_F(TableWarningsTest, ASoundTableSaysNothing) {
    table("guildconf",
          R"(<levels><level id="1" max="20" maxMember="20"/><level id="2" max="-3.5"/></levels>)");
    table("mineconf", R"(<mines><mine id="1" cdtime="60" goldparam="1.5" silverparam=""/></mines>)");
    add<vexar::GuildConfig>();
    add<vexar::MineConfig>();

    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

} // namespace
} // namespace configtest
