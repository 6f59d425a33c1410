// What a table tells of its damaged rows, once per table when loading ends: repeated ids (the
// guild shop and the mines among the tables), keyed rows dropped for want of a readable id, and
// numbers that held text. A table without damage says nothing.
#include "TableTest.h"
#include "configs/GuildConfig.h"
#include "configs/GuildShopConfig.h"
#include "configs/EmbattleConfig.h"
#include "configs/MineConfig.h"
#include "configs/PlayerExpConfig.h"
#include "configs/VipConfig.h"
#include "models/vo/GuildVO.h"
#include "models/vo/HonorShopBaseVO.h"
#include "models/vo/MineBaseVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace configtest {
namespace {

using platform::LogLevel;
using testsupport::LogCapture;

class TableWarningsTest : public TableTest {
protected:
    std::shared_ptr<vexar::GuildShopConfig> addGuildShop() {
        addGoodsReaders();
        // The goods' tables are missing and say so: only the shop's own lines count.
        log.clear();
        return add<vexar::GuildShopConfig>();
    }
    LogCapture log;
};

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
    const Case cases[] = {
        {"no id", R"(<level max="30" maxMember="30"/>)", "<level max=\"30\"> without id"},
        {"an empty id", R"(<level id="" max="30"/>)", "<level id=\"\"> without id"},
        {"text for the id", R"(<level id="two" max="30"/>)",
         "<level id=\"two\"> whose id \"two\" is no number"},
    };
    for (const Case& c : cases) {
        reset();
        log.clear();
        table("guildconf", std::string("<levels><level id=\"1\" max=\"20\"/>") + c.row + "</levels>");
        const auto guild = add<vexar::GuildConfig>();

        EXPECT_EQ(guild->getGuildByID(1)->max, 20) << c.label;
        EXPECT_EQ(guild->getGuildByID(0), nullptr) << c.label << ": not filed under 0";
        ASSERT_EQ(log.count(LogLevel::Warning), 1u) << c.label;
        EXPECT_TRUE(
            log.contains(LogLevel::Warning, std::string("GuildConfig: table \"guildconf\" dropped 1 row "
                                                        "without a readable id (") +
                                                c.told + ")"))
            << c.label;
    }
}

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

TEST_F(TableWarningsTest, TextInANumberIsReadAsZeroAndToldWithItsRows) {
    table("mineconf", R"(<mines>
        <mine id="1" cdtime="sixty"/>
        <mine id="2" cdtime="60" goldparam="1.5x"/>
        <mine id="3" cdtime="60" goldparam="0x10"/>
        <mine id="4" cdtime="" goldparam=" 2 "/>
        <mine cdtime="60"/>
    </mines>)");
    const auto mines = add<vexar::MineConfig>();

    EXPECT_EQ(mines->getMineByID(1)->maxTime, 0);
    ASSERT_EQ(log.count(LogLevel::Warning), 1u) << "one line for the whole table";
    EXPECT_TRUE(log.contains(
        LogLevel::Warning,
        "MineConfig: table \"mineconf\" dropped 1 row without a readable id (<mine cdtime=\"60\"> "
        "without id); holds text where a number belongs in 2 rows, read as 0 "
        "(<mine id=\"1\"> cdtime=\"sixty\", <mine id=\"2\"> goldparam=\"1.5x\")"))
        << "hexadecimal, blanks and an empty text are numbers";
}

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
