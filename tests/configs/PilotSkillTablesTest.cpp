/*
 * Loads pilot and skill tables written inline and checks the objects the readers make of them. A
 * test puts its XML in the fixture's table source, registers the reader and looks rows up by id;
 * language and review mode are set before the load, because names and pictures depend on them. The
 * pilot tests turn on 1999, the default pilot, and 1101, which lends it a picture and, if 1999 has
 * no row, its values too. The skill test follows one skill through its levels, effects and
 * level-up items. Tests that load more than once call reset() in between.
 */
#include "TableTest.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/SkillConfig.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/SkillLevelEffectVO.h"
#include "models/vo/SkillLevelVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace configtest {
namespace {

using vexar::PilotConfig;
using vexar::SkillConfig;

// Both names are built from the id, so a test can tell whose row it got: pilotRow(7) is 机师7 and
// Pilot 7. There is no twName. The extra attributes must not repeat one of the three written here,
// since XML forbids doubles.
std::string pilotRow(std::int32_t id, const std::string& extra = {}) {
    return "<pilot pilotId=\"" + std::to_string(id) + "\" name=\"机师" + std::to_string(id) +
           "\" enName=\"Pilot " + std::to_string(id) + "\" " + extra + "/>";
}

class PilotSkillTablesTest : public TableTest {
protected:
    std::shared_ptr<PilotConfig> loadPilots(const std::string& rows) {
        table("pilotconf", "<pilots>" + rows + "</pilots>");
        return add<PilotConfig>();
    }

    // ItemConfig goes first because the level-up items are looked up in it. A test that wants them
    // found puts itemconf before calling this.
    std::shared_ptr<SkillConfig> loadSkills(std::string_view skills) {
        table("skillconf", skills);
        add<vexar::ItemConfig>();
        return add<SkillConfig>();
    }

    // The picture number the three portraits of the pilot show.
    static std::string pictureOf(const vexar::PilotBaseVO& pilot) {
        // In res/pilot/pilot1205.png the prefix is 15 characters long and .png starts at 19, so
        // the 4 characters between are 1205. The bust and cool pictures are then checked against
        // that number, so one call covers the three portraits.
        const std::string prefix = "res/pilot/pilot";
        const std::string number = pilot.url.substr(prefix.size(), pilot.url.find(".png") - prefix.size());
        EXPECT_EQ(pilot.urlBust, url("res/pilot/bust/bust" + number + ".png"));
        EXPECT_EQ(pilot.urlCool, url("res/pilot/cool/pilotcool" + number + ".png"));
        return number;
    }
};

TEST_F(PilotSkillTablesTest, ReadsAPilot) {
    const auto pilots = loadPilots(pilotRow(1205, R"(baseAgile="80" baseFight="70" baseShot="90" edition="S"
        maxTalent="4" pilotRank="4" series="2" cost="20000" sellSee="100")"));

    const auto pilot = pilots->getPilotByID(1205);
    ASSERT_NE(pilot, nullptr);
    EXPECT_EQ(pilot->name, "机师1205");
    EXPECT_EQ(pilot->baseAgile, 80);
    EXPECT_EQ(pilot->baseFight, 70);
    EXPECT_EQ(pilot->baseShot, 90);
    EXPECT_EQ(pilot->edition, "S");
    EXPECT_EQ(pilot->maxTalent, 4);
    EXPECT_EQ(pilot->pilotRank, 4);
    EXPECT_EQ(pilot->series, 2);
    EXPECT_EQ(pilot->cost, 20000);
    EXPECT_EQ(pilot->sellSee, 100);
    EXPECT_EQ(pilot->url, url("res/pilot/pilot1205.png"));
    EXPECT_EQ(pictureOf(*pilot), "1205");
    EXPECT_EQ(pilots->getPilotByID(1206), nullptr);
}

TEST_F(PilotSkillTablesTest, ZeroFillsThePictureNumberAndGivesTheDefaultPilotThatOf1101) {
    // The number is padded to three digits: 7 becomes 007 and 1101 stays as it is. Pilot 1999 has
    // a row of its own here and takes only the picture from 1101; the name and baseFight 12 remain
    // its own.
    const auto pilots = loadPilots(pilotRow(7) + pilotRow(1999, R"(baseFight="12")") + pilotRow(1101));

    EXPECT_EQ(pictureOf(*pilots->getPilotByID(7)), "007");
    EXPECT_EQ(pictureOf(*pilots->getPilotByID(1101)), "1101");
    const auto standIn = pilots->getPilotByID(1999);
    EXPECT_EQ(pictureOf(*standIn), "1101");
    EXPECT_EQ(standIn->name, "机师1999");
    EXPECT_EQ(standIn->baseFight, 12);
}

TEST_F(PilotSkillTablesTest, StoreReviewShowsNeutralPicturesAndChineseGenericNames) {
    setReview(true);
    const auto pilots = loadPilots(pilotRow(1206) + pilotRow(1207) + pilotRow(1999) + pilotRow(-1));

    // The even id 1206 gets 1101, the odd 1207 and 1999 get 1201. The id -1 is odd too but ends up
    // with 1999; in C++ -1 % 2 is -1, not 1. Outside review, pilot 1999 shows 1101 instead.
    EXPECT_EQ(pictureOf(*pilots->getPilotByID(1206)), "1101");
    EXPECT_EQ(pictureOf(*pilots->getPilotByID(1207)), "1201");
    EXPECT_EQ(pictureOf(*pilots->getPilotByID(1999)), "1201");
    EXPECT_EQ(pictureOf(*pilots->getPilotByID(-1)), "1999");
    EXPECT_EQ(pilots->getPilotByID(1206)->name, "机师1206");

    // The row has no twName, so 機師1206 cannot have been read from it. Korean has no column either
    // and gets the simplified name.
    const std::vector<std::pair<const char*, const char*>> names = {
        {"cn_t", "機師1206"}, {"en", "Pilot 1206"}, {"ko", "机师1206"}};
    for (const auto& [language, name] : names) {
        reset();
        setLanguage(language);
        setReview(true);
        EXPECT_EQ(loadPilots(pilotRow(1206))->getPilotByID(1206)->name, name) << language;
    }
}

TEST_F(PilotSkillTablesTest, TheDefaultPilotIsAnOwnedCopyOfPilot1999) {
    const auto pilots = loadPilots(pilotRow(1999, R"(baseAgile="5" maxTalent="1")") + pilotRow(1101));

    const auto standIn = pilots->defaultPilot();
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->id, 1999);
    EXPECT_EQ(standIn->dbid, 0);
    EXPECT_EQ(standIn->baseAgile, 5);
    EXPECT_TRUE(standIn->vecTalent.empty());
    // A separate object, so setting a field on the default pilot leaves the table's row as it was.
    EXPECT_NE(standIn.get(), pilots->getPilotByID(1999).get());
}

TEST_F(PilotSkillTablesTest, WithoutPilot1999TheDefaultPilotIsMadeFromPilot1101) {
    const std::vector<std::pair<const char*, const char*>> names = {
        {"cn_s", "驾驶员"}, {"cn_t", "駕駛員"}, {"en", ""}, {"de", ""}, {"xx", ""}};
    for (const auto& [language, name] : names) {
        reset();
        setLanguage(language);
        const auto pilots =
            loadPilots(pilotRow(1101, R"(baseAgile="30" edition="B" pilotRank="1" cost="9")"));

        // The table has no row 1999, yet the lookup finds the pilot made from 1101. It is a copy
        // and not the renumbered row, as 1101 is still found under its own id below.
        const auto made = pilots->getPilotByID(1999);
        ASSERT_NE(made, nullptr) << language;
        EXPECT_EQ(made->name, name) << language;
        EXPECT_EQ(made->baseAgile, 30);
        EXPECT_EQ(made->edition, "B");
        EXPECT_EQ(made->cost, 9);
        EXPECT_EQ(made->url, url("res/pilot/pilot1101.png"));
        ASSERT_NE(pilots->defaultPilot(), nullptr);
        EXPECT_EQ(pilots->defaultPilot()->id, 1999);
        EXPECT_EQ(pilots->getPilotByID(1101)->id, 1101);
    }
}

TEST_F(PilotSkillTablesTest, WithoutPilots1999And1101ThereIsNoDefaultPilot) {
    // The capture has to exist before the load, which is when the warning is logged.
    testsupport::LogCapture log;
    const auto pilots = loadPilots(pilotRow(1001));

    EXPECT_EQ(pilots->defaultPilot(), nullptr);
    EXPECT_EQ(pilots->getPilotByID(1999), nullptr);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "neither pilot 1999 nor pilot 1101"));

    // Now with no pilot table at all: the reader is still added, and both lookups give null.
    reset();
    const auto none = add<PilotConfig>();
    EXPECT_EQ(none->defaultPilot(), nullptr);
    EXPECT_EQ(none->getPilotByID(1001), nullptr);
}

// Level 101 keeps one of its three effects: type 0 and a missing type are both dropped, and their
// param of 9 would show if they were not. The element named other makes no level. In this raw
// string \t is a backslash and a t, not a tab.
constexpr std::string_view kSkills = R"(<skills>
    <skill id="1" name="连射" enName="Rapid Fire" txt="连续\攻击" enTxt="Attacks\twice" maxsp="100">
        <lv id="101" txt="伤害" enTxt="Damage\120%">
            <effect target="2" type="1" pos="1" param="1.2" round="1"/>
            <effect target="2" type="0" pos="1" param="9" round="9"/>
            <effect target="2" pos="1" param="9" round="9"/>
        </lv>
        <lv id="102" enTxt="More">
            <lvUpItem><item id="3002" num="2"/><item id="3999" num="1"/></lvUpItem>
            <effect target="1" type="5" pos="3" param="0.1" round="2"/>
            <effect target="2" type="1" pos="1" param="1.5" round="1"/>
        </lv>
        <other id="103"/>
    </skill>
</skills>)";

TEST_F(PilotSkillTablesTest, ReadsASkillWithItsLevels) {
    setLanguage("en");
    table("itemconf", R"(<items><item id="3002" enName="Skill Book"/></items>)");
    const auto skills = loadSkills(kSkills);

    const auto skill = skills->getSkill(1);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->id, 1u);
    EXPECT_EQ(skill->name, "Rapid Fire");
    // A backslash in a skill's text stands for a line break, so Attacks\twice becomes two lines,
    // Attacks and twice. A level's text keeps its backslash, as first.info shows below.
    EXPECT_EQ(skill->info, "Attacks\ntwice");
    EXPECT_EQ(skill->maxSP, 100);
    EXPECT_EQ(skill->url, url("res/skill/skill1.png"));
    ASSERT_EQ(skill->levelVec.size(), 2u);

    const auto& first = skill->levelVec[0];
    EXPECT_EQ(first.id, 101);
    EXPECT_EQ(first.info, "Damage\\120%");
    EXPECT_TRUE(first.lvUpItem.empty());
    EXPECT_TRUE(first.lvUpItemCount.empty());
    ASSERT_EQ(first.vecEffectVO.size(), 1u);
    EXPECT_EQ(first.vecEffectVO[0].target, 2);
    EXPECT_EQ(first.vecEffectVO[0].effectType, 1);
    EXPECT_EQ(first.vecEffectVO[0].pos, 1);
    EXPECT_DOUBLE_EQ(first.vecEffectVO[0].param, 1.2);
    EXPECT_EQ(first.vecEffectVO[0].round, 1);

    const auto& second = skill->levelVec[1];
    ASSERT_EQ(second.lvUpItem.size(), 2u);
    ASSERT_NE(second.lvUpItem[0], nullptr);
    EXPECT_EQ(second.lvUpItem[0]->name, "Skill Book");
    // Item 3999 is not in itemconf. It keeps its place as a null, so that lvUpItem[i] and
    // lvUpItemCount[i] still belong together; code that walks the list has to check for null.
    EXPECT_EQ(second.lvUpItem[1], nullptr);
    EXPECT_EQ(second.lvUpItemCount, (std::vector<std::int32_t>{2, 1}));
    ASSERT_EQ(second.vecEffectVO.size(), 2u);
    EXPECT_EQ(second.vecEffectVO[0].effectType, 5);
    EXPECT_EQ(second.vecEffectVO[1].effectType, 1);

    EXPECT_EQ(skills->dict().size(), 1u);
    EXPECT_EQ(skills->getSkill(2), nullptr);
}

} // namespace
} // namespace configtest
