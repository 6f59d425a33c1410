// The campaign stages, the fight backgrounds and the battle-show pilots.
#include "TableTest.h"
#include "configs/BattleConfig.h"
#include "configs/FightBgConfig.h"
#include "configs/PilotBattleShowConfig.h"
#include "models/vo/BattleBaseVO.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/FightBackgroudVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace configtest {
namespace {

using testsupport::LogCapture;
using vexar::BattleAward;
using vexar::BattleConfig;

// Each test hands its stage rows to stages(), which loads them on top of one common set of lookup
// tables, and then inspects the config or the single stage it gets back.
class BattleTablesTest : public TableTest {
protected:
    // Mechs 1 (skill 7, 150 SP) and 1000, equipment 2001 and 3000, items 3001 and 4000,
    // fragments 6001 and 6999; ids next to them exist in no table.
    void addLookups() {
        table("skillconf", R"(<skills><skill id="7" maxsp="150"/></skills>)");
        table("vexarconf",
              R"(<vexars><vexar id="1" skillId="7" name="甲"/><vexar id="1000" name="乙"/></vexars>)");
        table(
            "weaponconf",
            R"(<weapons><weapon id="2001" name="剑" exAttr="0"/><weapon id="3000" name="炮" exAttr="0"/></weapons>)");
        table("itemconf", R"(<items><item id="3001" name="石"/><item id="4000" name="晶"/></items>)");
        table("crispconf",
              R"(<crisps><crisp id="6001" toVexarId="1"/><crisp id="6999" toVexarId="1000"/></crisps>)");
        // Comes last, when the texts above are in place for the readers to take in.
        addStageReaders();
    }

    // Wraps the rows in a root element and loads them. The lookups are read first because awards
    // and robot mechs are resolved while the stages load. The log is cleared in between, so that
    // tests can count the exact number of lines the stage table wrote.
    std::shared_ptr<BattleConfig> stages(const std::string& rows) {
        table("battleconf", "<battles>" + rows + "</battles>");
        addLookups();
        m_log.clear();
        return add<BattleConfig>();
    }

    // What the stage table alone logged.
    LogCapture m_log;
};

// What kind of record an award is, and its id.
std::string describe(const BattleAward& award) {
    // There is one overload for each kind of award. std::visit must be able to call the visitor
    // for every alternative, so a new kind that fits none of these stops the test from compiling.
    // The record is dereferenced, so an award may not hold null.
    struct Visitor {
        std::string operator()(const std::shared_ptr<vexar::VexarBaseVO>& r) const {
            return "mech " + std::to_string(r->id);
        }
        std::string operator()(const std::shared_ptr<vexar::EquipBaseVO>& r) const {
            return "equip " + std::to_string(r->id);
        }
        std::string operator()(const std::shared_ptr<vexar::ItemBaseVO>& r) const {
            return "item " + std::to_string(r->id);
        }
        std::string operator()(const std::shared_ptr<vexar::CrispVO>& r) const {
            return "crisp " + std::to_string(r->id);
        }
    };
    return std::visit(Visitor{}, award);
}

TEST_F(BattleTablesTest, ReadsAStageRow) {
    // Attributes and fields do not always share a name: addSee fills addYueli, and playernum fills
    // playerNum.
    const auto config = stages(R"(
        <battle id="105" preid="104" type="2" level="12" addexp="80" addSee="9" playernum="3" chapterId="3"
                energyCost="12" times="5" background="4" cname="spr_b" url="boss7.png"
                name="关" enName="Gate" chapterName="第三章" chapterinfo="故事"/>)");
    const auto stage = config->getBattle(105);

    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->preid, 104u);
    EXPECT_EQ(stage->type, 2);
    EXPECT_EQ(stage->level, 12);
    EXPECT_EQ(stage->addExp, 80);
    EXPECT_EQ(stage->addYueli, 9);
    EXPECT_EQ(stage->playerNum, 3);
    EXPECT_EQ(stage->chapterID, 3);
    EXPECT_EQ(stage->energyCost, 12);
    EXPECT_EQ(stage->times, 5);
    EXPECT_EQ(stage->background, 4);
    EXPECT_EQ(stage->cname, "spr_b");
    EXPECT_EQ(stage->name, "关");
    EXPECT_EQ(stage->chapterName, "第三章");
    EXPECT_EQ(stage->chapterinfo, "故事");
    // No attribute says this directly; the flag follows from the url having a text, as the next
    // test shows from the other side.
    EXPECT_TRUE(stage->bBoss);
    EXPECT_EQ(stage->url, url("res/vexar/boss7.png"));
    EXPECT_EQ(config->getBattle(106), nullptr);
}

TEST_F(BattleTablesTest, AStageWithoutBossArtIsNoBoss) {
    const auto stage = stages(R"(<battle id="1" type="1" chapterId="1" url=""/>)")->getBattle(1);

    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->bBoss);
}

TEST_F(BattleTablesTest, AwardsKeepTheirOrderAndOnlyKnownRecords) {
    // The ids probe both sides of each table's edges, such as 2000 and 2001, 4000 and 4001, or
    // 6999 and 7000. Of the fifteen, eight have a record. Mech 1 comes last because the row's
    // order is kept and not sorted by kind or id.
    const auto stage = stages(R"(<battle id="1" type="1" chapterId="1"><awards>
        <award id="1000"/><award id="1001"/><award id="2001"/><award id="2000"/><award id="3000"/>
        <award id="3001"/><award id="4000"/><award id="4001"/><award id="6001"/><award id="6000"/>
        <award id="6999"/><award id="7000"/><award id="0"/><award id="1"/><award id="2"/>
    </awards></battle>)")
                           ->getBattle(1);

    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->awardVec, nullptr);
    std::vector<std::string> awards;
    for (const auto& award : *stage->awardVec) {
        awards.push_back(describe(award));
    }
    EXPECT_EQ(awards, (std::vector<std::string>{"mech 1000", "equip 2001", "equip 3000", "item 3001",
                                                "item 4000", "crisp 6001", "crisp 6999", "mech 1"}));
}

TEST_F(BattleTablesTest, TheRobotTroopStandsAtItsPositions) {
    const auto stage = stages(R"(<battle id="1" type="1" chapterId="1" level="17"><robot>
        <player name="守军" enName="Garrison">
            <vexar pos="3" vexarId="1" skillLv="2"/><vexar pos="0" vexarId="1" skillLv="1"/>
            <vexar pos="9" vexarId="1000" skillLv="1"/><vexar pos="10" vexarId="1" skillLv="1"/>
            <vexar pos="5" vexarId="55" skillLv="1"/>
        </player></robot></battle>)")
                           ->getBattle(1);

    ASSERT_NE(stage, nullptr);
    const auto& robot = *stage->robot;
    EXPECT_EQ(robot.name, "守军");
    // The robot has no level in its own row; it takes the 17 of the stage, and so does each of its
    // mechs below.
    EXPECT_EQ(robot.level, 17);
    std::vector<std::int32_t> occupied;
    for (std::size_t index = 0; index < robot.troopVec1.size(); ++index) {
        if (robot.troopVec1[index]) {
            // Positions count from 1 and the vector from 0, so index 2 is reported as position 3.
            occupied.push_back(static_cast<std::int32_t>(index) + 1);
        }
    }
    EXPECT_EQ(occupied, (std::vector<std::int32_t>{3, 9})) << "pos 0, 10 and an unknown mech take no place";
    // Index 2 holds position 3, although that mech is the first one in the row.
    const auto& unit = *robot.troopVec1[2];
    EXPECT_EQ(unit.pos, 3);
    ASSERT_NE(unit.vexar, nullptr);
    EXPECT_EQ(unit.vexar->id, 1u);
    EXPECT_EQ(unit.vexar->level, 17);
    EXPECT_EQ(unit.vexar->skillLevel, 2);
    // The row gives no hit points; a robot's unit starts with a full 1000 of 1000 and with no SP.
    EXPECT_EQ(unit.currHP, 1000);
    EXPECT_EQ(unit.maxHP, 1000);
    EXPECT_EQ(unit.currSP, 0);
    // Found in two steps: mech 1 names skill 7, and that skill has a maxsp of 150. Mech 1000 names
    // no skill and so ends at 0 below.
    EXPECT_EQ(unit.maxSP, 150);
    EXPECT_EQ(robot.troopVec1[8]->maxSP, 0) << "a mech without a skill";
    // Three units are left out but only two lines are logged: position 0 is passed over silently.
    EXPECT_EQ(m_log.lines().size(), 2u) << "position 10 and mech 55";
}

TEST_F(BattleTablesTest, ChaptersListTheirStagesPerKindInTableOrder) {
    const auto config = stages(R"(
        <battle id="31" type="1" chapterId="3"/><battle id="33" type="2" chapterId="3"/>
        <battle id="32" type="1" chapterId="3"/><battle id="71" type="1" chapterId="7"/>
        <battle id="90" type="4" chapterId="9"/><battle id="91" type="1" chapterId="26"/>)");

    // The outer index is the stage's type less one, the inner key the chapter. Stages 31 and 32 of
    // type 1 are therefore under [0], and stage 33 of type 2 under [1].
    const auto& normal = config->vecChapter()[0].at(3);
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_EQ(normal[0]->id, 31u);
    EXPECT_EQ(normal[1]->id, 32u);
    EXPECT_EQ(config->vecChapterBattleCount()[0].at(3), 2);
    EXPECT_EQ(config->vecChapterBattleCount()[1].at(3), 1);
    // A chapter without stages of a kind has no entry at all, not a count of 0, so at() would
    // throw here.
    EXPECT_FALSE(config->vecChapterBattleCount()[2].contains(3));
    // Stage 90 is in chapter 9 but has the unknown type 4, so it does not raise the maximum
    // either.
    EXPECT_EQ(config->maxChapter(), 7) << "chapter 26 has no family";
    EXPECT_NE(config->getBattle(90), nullptr) << "an unknown kind stays in the dictionary";
    EXPECT_NE(config->getBattle(91), nullptr);
    // All six rows are in the dictionary; the two that fit no chapter list are logged, not
    // dropped.
    EXPECT_EQ(config->dict().size(), 6u);
    EXPECT_EQ(m_log.lines().size(), 2u);
}

// One language with the three texts that a stage must show in it.
struct LanguageCase {
    const char* language;
    const char* name;
    const char* chapter;
    const char* info;
};

TEST_F(BattleTablesTest, TextsFollowTheLanguage) {
    // The table's attributes carry a prefix per language: none for cn_s, then tw, en, ge and es.
    // The values are short forms of these, so a wrong pick can be told from the text itself.
    const LanguageCase cases[] = {
        {"cn_s", "n", "c", "i"},  {"cn_t", "tn", "tc", "ti"}, {"en", "en", "ec", "ei"},
        {"de", "gn", "gc", "gi"}, {"es", "sn", "sc", "si"},
    };
    for (const auto& c : cases) {
        // Reset comes first, then the language, then the load: the texts are chosen while the rows
        // are read, so a language set later would not reach them.
        reset();
        setLanguage(c.language);
        const auto stage = stages(R"(<battle id="1" type="1" chapterId="1" name="n" twName="tn" enName="en"
            geName="gn" esName="sn" chapterName="c" twChapterName="tc" enChapterName="ec" geChapterName="gc"
            esChapterName="sc" chapterinfo="i" twChapterinfo="ti" enChapterinfo="ei" geChapterinfo="gi"
            esChapterinfo="si"/>)")
                               ->getBattle(1);
        ASSERT_NE(stage, nullptr) << c.language;
        EXPECT_EQ(stage->name, c.name) << c.language;
        EXPECT_EQ(stage->chapterName, c.chapter) << c.language;
        EXPECT_EQ(stage->chapterinfo, c.info) << c.language;
    }
}

TEST_F(BattleTablesTest, StoreReviewNamesStagesByIdAndCutsChapterTitles) {
    const std::string rows = R"(<battle id="105" type="1" chapterId="1" name="Gate" twName="Gate"
        chapterName="第一章—启程" twChapterName="第一章—啟程"/>
        <battle id="106" type="1" chapterId="1" name="Wall" chapterName="序章"/>)";
    setReview(true);
    auto config = stages(rows);
    // The name from the table, "Gate", is replaced by a fixed word followed by the stage's id.
    EXPECT_EQ(config->getBattle(105)->name, "关卡105");
    // The title is cut at the dash: "第一章—启程" leaves "第一章". A title without a dash, like that of
    // stage 106, stays whole.
    EXPECT_EQ(config->getBattle(105)->chapterName, "第一章");
    EXPECT_EQ(config->getBattle(106)->chapterName, "序章");

    reset();
    // Both settings are made after the reset and before the load. The traditional language uses
    // its own word before the id and cuts the title from twChapterName.
    setReview(true);
    setLanguage("cn_t");
    config = stages(rows);
    EXPECT_EQ(config->getBattle(105)->name, "關卡105");
    EXPECT_EQ(config->getBattle(105)->chapterName, "第一章");
}

TEST_F(BattleTablesTest, FightBackgroundsByIdTheLaterRowWinning) {
    table("fightbgconf",
          R"(<bgs><bg id="2" musicurl="a.mp3" bgcname="bg_a"/><bg id="3" musicurl="b.mp3" bgcname="bg_b"/>
        <bg id="2" musicurl="c.mp3" bgcname="bg_c"/></bgs>)");
    const auto config = add<vexar::FightBgConfig>();

    // Id 2 appears twice, so c.mp3 and bg_c must have replaced a.mp3 and bg_a.
    const auto background = config->getBackgroundVO(2);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->id, 2);
    EXPECT_EQ(background->musicUrl, "res/sound/c.mp3") << "used as it stands, not resolved";
    EXPECT_EQ(background->bgUrl, "bg_c");
    EXPECT_EQ(config->getBackgroundVO(3)->musicUrl, "res/sound/b.mp3");
    EXPECT_EQ(config->getBackgroundVO(4), nullptr);
}

TEST_F(BattleTablesTest, BattleShowPilotsByMech) {
    table("pilotbattleshowconf", R"(<rows><pilotBattleShow vexarID="101" pilotID="1001"/>
        <pilotBattleShow vexarID="102" pilotID="0"/><pilotBattleShow vexarID="101" pilotID="1205"/></rows>)");
    const auto config = add<vexar::PilotBattleShowConfig>();

    // Mech 101 has two rows and the later one, with pilot 1205, wins over 1001.
    EXPECT_EQ(config->getPilot(101), 1205);
    // A stored 0 is returned as it is and differs from -1, which means that the mech has no row.
    EXPECT_EQ(config->getPilot(102), 0);
    EXPECT_EQ(config->getPilot(103), -1);
}

TEST_F(BattleTablesTest, MissingTablesLeaveEveryLookupEmpty) {
    // Called directly and not through stages(), so the lookups are there but "battleconf" has no
    // text.
    addLookups();
    const auto battles = add<BattleConfig>();
    const auto backgrounds = add<vexar::FightBgConfig>();
    const auto pilots = add<vexar::PilotBattleShowConfig>();

    // The configs still exist without their tables: the dictionary is empty and the highest
    // chapter is 0, so callers need no special case for them.
    EXPECT_TRUE(battles->dict().empty());
    EXPECT_EQ(battles->maxChapter(), 0);
    EXPECT_EQ(backgrounds->getBackgroundVO(1), nullptr);
    EXPECT_EQ(pilots->getPilot(101), -1);
}

} // namespace
} // namespace configtest
