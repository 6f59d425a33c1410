// The tower's floor table: a floor's attributes and name by language, its robot troop across
// every robot and player element, its rewards by id range with their counts, the file order next
// to the lookup by id, and what a missing record or table gives.
#include "TableTest.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/FloorBattleConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/SkillConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/VexarConfig.h"
#include "models/vo/EquipVO.h"
#include "models/vo/FloorBattleVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace configtest {
namespace {

using vexar::FloorBattleConfig;

// Most tests go through floors, which files a floor table and then calls withLookups; the test of
// the missing table calls withLookups alone. The ids in the lookup tables stand at the edges of
// the reward ranges, so a shifted bound loses a reward or turns it into another kind.
class FloorBattleConfigTest : public TableTest {
protected:
    // A floor table over mechs 1 and 1000, pilot 1001, equipment 2001 and 3000, items 3001 and 4000.
    std::shared_ptr<FloorBattleConfig> floors(const std::string& rows, const std::string& language = "cn_s") {
        // The language test comes through here once per language, so a call starts over with reset
        // before it sets the language and files its rows.
        reset();
        setLanguage(language);
        table(FloorBattleConfig::LOADER, "<battles>" + rows + "</battles>");
        return withLookups();
    }

    // Files the tables that robots and rewards refer to, and adds the floor config last, after the
    // configs of those tables. It files no floor table itself, which lets a test run without one.
    std::shared_ptr<FloorBattleConfig> withLookups() {
        table("vexarconf", R"(<vexars><vexar id="1" name="甲"/><vexar id="1000" name="乙"/></vexars>)");
        table("pilotconf", R"(<pilots><pilot pilotId="1001" name="艾伦"/></pilots>)");
        table("weaponconf",
              R"(<weapons><weapon id="2001" name="剑" exAttr="0"/><weapon id="3000" name="炮" exAttr="0"/></weapons>)");
        table("itemconf", R"(<items><item id="3001" name="石"/><item id="4000" name="晶"/></items>)");
        add<vexar::ExAttrConfig>();
        add<vexar::EquipConfig>();
        add<vexar::ItemConfig>();
        add<vexar::SkillConfig>();
        add<vexar::AdvanceidConfig>();
        add<vexar::AdvancePlanConfig>();
        add<vexar::VexarConfig>();
        add<vexar::PilotConfig>();
        return add<FloorBattleConfig>();
    }
};

// Turns a reward into text such as "equip 2001 x3", so a whole list compares as plain strings and
// a failure prints readably. The visitor needs an overload for each type the variant can hold, so
// a new kind of reward does not compile until it gets one here. The record is dereferenced and
// must not be null.
std::string describe(const vexar::FloorAward& award) {
    struct Visitor {
        std::string operator()(const std::shared_ptr<vexar::VexarVO>& r) const {
            return "mech " + std::to_string(r->id) + " x" + std::to_string(r->count);
        }
        std::string operator()(const std::shared_ptr<vexar::EquipVO>& r) const {
            return "equip " + std::to_string(r->id) + " x" + std::to_string(r->count);
        }
        std::string operator()(const std::shared_ptr<vexar::ItemVO>& r) const {
            return "item " + std::to_string(r->id) + " x" + std::to_string(r->count);
        }
    };
    return std::visit(Visitor{}, award);
}

TEST_F(FloorBattleConfigTest, ReadsAFloorsAttributes) {
    const auto floor = floors(R"(<battle id="7" preid="6" name="七" winType="3" param="2" timeCost="30"
        addSilver="3500" addSee="140" cname="9" tech="4" title="5" difficult="2"/>)")
                           ->getFloorBattleByID(7);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->id, 7);
    EXPECT_EQ(floor->preid, 6);
    EXPECT_EQ(floor->name, "七");
    EXPECT_EQ(floor->winType, vexar::FloorBattleVO::WIN_WITH_SURVIVORS);
    EXPECT_EQ(floor->param, 2);
    EXPECT_EQ(floor->timeCost, 30);
    EXPECT_EQ(floor->addSilver, 3500);
    EXPECT_EQ(floor->addSee, 140);
    EXPECT_EQ(floor->cname, 9);
    EXPECT_EQ(floor->tech, 4);
    EXPECT_EQ(floor->title, 5);
    EXPECT_EQ(floor->difficult, 2);
    // A floor without these elements is still a valid floor: the lists are empty and the lookup
    // does not fail.
    EXPECT_TRUE(floor->vecRobot.empty()) << "no robot element";
    EXPECT_TRUE(floor->arrAward.empty()) << "no awards element";
}

// An unknown language, here "xx", falls back to the plain name attribute, the same one that cn_s
// reads. All names sit on one row, so the language alone decides which comes out.
TEST_F(FloorBattleConfigTest, TheNameFollowsTheLanguage) {
    const struct {
        const char* language;
        const char* name;
    } cases[] = {{"cn_s", "一"}, {"cn_t", "壹"}, {"en", "One"}, {"de", "Eins"}, {"es", "Uno"}, {"xx", "一"}};
    for (const auto& c : cases) {
        const auto floor = floors(R"(<battle id="1" name="一" twName="壹" enName="One" geName="Eins" esName="Uno"/>)",
                                  c.language)
                               ->getFloorBattleByID(1);
        ASSERT_NE(floor, nullptr) << c.language;
        EXPECT_EQ(floor->name, c.name) << c.language;
    }
}

// Two robot elements with three players between them flatten into one list: 1000 and 1 from the
// first player, 1 from the second, 1000 from the second robot. The same mech may stand there more
// than once.
TEST_F(FloorBattleConfigTest, TheRobotTroopSpansEveryRobotAndPlayerInFileOrder) {
    const auto floor = floors(R"(<battle id="1">
        <robot><player><vexar vexarId="1000" pilotId="1001"/><vexar vexarId="1" pilotId="1001"/></player>
               <player><vexar vexarId="1" pilotId="1001"/></player></robot>
        <robot><player><vexar vexarId="1000" pilotId="1001"/></player></robot></battle>)")
                           ->getFloorBattleByID(1);
    ASSERT_NE(floor, nullptr);
    std::vector<std::uint32_t> mechs;
    for (const auto& unit : floor->vecRobot) {
        // Stops the test before the next lines dereference a missing mech or pilot.
        ASSERT_TRUE(unit->vexar && unit->pilot);
        mechs.push_back(unit->vexar->id);
        EXPECT_EQ(unit->pilot->id, 1001);
        EXPECT_EQ(unit->pos, 0) << "the position is left unset";
    }
    EXPECT_EQ(mechs, (std::vector<std::uint32_t>{1000, 1, 1, 1000}));
    // Index 1 is the second mech of the first player; its name shows that the record came from the
    // mech table and not just the id from the floor row.
    EXPECT_EQ(floor->vecRobot[1]->vexar->name, "甲");
}

// Nine rows give six rewards. 1001 and 1500 lie between the mech and equipment ranges and 0 lies
// below them, so these three leave no entry, not even an empty one. 1000, 3000 and 4000 are the
// last ids of their kinds, 2001 and 3001 the first of theirs. Mech 1 comes last in the file and
// stays last, which rules out sorting by id.
TEST_F(FloorBattleConfigTest, RewardsByIdRangeKeepTheirOrderAndCounts) {
    const auto floor = floors(R"(<battle id="1"><awards>
        <award id="1000" num="1"/><award id="1001" num="2"/><award id="1500" num="2"/><award id="0" num="2"/>
        <award id="2001" num="3"/><award id="3000" num="4"/><award id="3001" num="5"/><award id="4000" num="6"/>
        <award id="1" num="7"/></awards></battle>)")
                           ->getFloorBattleByID(1);
    ASSERT_NE(floor, nullptr);
    std::vector<std::string> awards;
    for (const auto& award : floor->arrAward) {
        awards.push_back(describe(award));
    }
    EXPECT_EQ(awards, (std::vector<std::string>{"mech 1000 x1", "equip 2001 x3", "equip 3000 x4", "item 3001 x5",
                                                "item 4000 x6", "mech 1 x7"}));
}

// 55 and 3999 fall inside the mech and item ranges but have no record. Unlike an id outside the
// ranges, such an id keeps its place with a blank record of id 0, and the reward's count of 8 is
// still set on it.
TEST_F(FloorBattleConfigTest, ARecordItsTableLacksStandsInEmptyAndIsLogged) {
    // The capture has to exist before floors runs, since the warnings are written while the tables
    // load.
    testsupport::LogCapture log;
    const auto floor = floors(R"(<battle id="1"><robot><player><vexar vexarId="55" pilotId="1001"/></player></robot>
        <awards><award id="3999" num="8"/></awards></battle>)")
                           ->getFloorBattleByID(1);
    ASSERT_NE(floor, nullptr);
    ASSERT_EQ(floor->vecRobot.size(), 1u);
    EXPECT_EQ(floor->vecRobot[0]->vexar->id, 0u);
    EXPECT_EQ(floor->vecRobot[0]->vexar->name, "");
    ASSERT_EQ(floor->arrAward.size(), 1u);
    EXPECT_EQ(describe(floor->arrAward[0]), "item 0 x8") << "the count stays";
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "mech 55"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "item 3999"));
}

// Of the three rows, the second with id 1 replaces the first but takes over its position, so the
// list reads floor 1 with param 9, then floor 2.
TEST_F(FloorBattleConfigTest, ARepeatedFloorIsListedOnceAsTheLaterRowTheLookupGives) {
    testsupport::LogCapture log;
    const auto config = floors(R"(<battle id="1" param="1"/><battle id="2"/><battle id="1" param="9"/>)");
    ASSERT_EQ(config->vec().size(), 2u) << "the list and the lookup hold the same floors";
    // Compares pointers, so the list and the lookup must share one object; two equal copies would
    // fail.
    EXPECT_EQ(config->vec()[0], config->getFloorBattleByID(1)) << "the later row, where the first stood";
    EXPECT_EQ(config->vec()[0]->param, 9);
    EXPECT_EQ(config->vec()[1]->id, 2);
    EXPECT_EQ(config->getFloorBattleByID(3), nullptr);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "\"floorbattleconf\" repeats the id 1"));
}

// The lookup tables are present here, so the emptiness comes from the floor table alone. An
// unknown id and a missing table look the same to a caller: both give null.
TEST_F(FloorBattleConfigTest, AMissingTableIsEmpty) {
    reset();
    const auto config = withLookups();
    EXPECT_TRUE(config->vec().empty());
    EXPECT_EQ(config->getFloorBattleByID(1), nullptr);
}

} // namespace
} // namespace configtest
