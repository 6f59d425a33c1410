// The talent table: a row per talent and level with the client language's name, short name and
// description, the effect and upgrade fields, and the icon of its type and level band.
#include "configs/TalentConfig.h"

#include "TableTest.h"
#include "models/vo/PilotVO.h"
#include "models/vo/TalentVO.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace configtest {
namespace {

using vexar::TalentConfig;

// The raw string keeps each backslash as a character of the table, so "\b" in enTxt is a backslash
// and a letter. The reader turns the backslash into a line break. The second row leaves out
// several languages' columns; its type 2 and level 10 serve the icon test.
constexpr std::string_view kTalents = R"(<talents>
  <talent id="4101" name="格斗1级" twname="格鬥1級" enname="Brawler Level 1" gename="Raufbold Lv. 1"
          esname="Luchador Nvl. 1" txt="格斗\提升" twTxt="格鬥提升" enTxt="Raises melee\by a share"
          geTxt="Nahkampf" esTxt="Cuerpo" type="1" effecttype="4" effectparam="500" level="1"
          levelupcost="100" nextLvId="4102"/>
  <talent id="4110" name="格斗10级" enname="Brawler Level 10" gename="Lv. Lv. 10" type="2" level="10"/>
</talents>)";

class TalentConfigTest : public TableTest {
protected:
    // The table has to be put before add(), which loads it at once, and the language is set ahead
    // of that because it decides which columns are read.
    std::shared_ptr<TalentConfig> load(const std::string& language = "en") {
        setLanguage(language);
        table(TalentConfig::LOADER, kTalents);
        return add<TalentConfig>();
    }
};

// The numbers differ from field to field except for type, so two columns taken for one another
// would show. The icon's name joins the type and the level's band: type 1 and level 3, whose half
// of 1.5 rounds up to 2, give talent1_2.png.
TEST_F(TalentConfigTest, ARowKeepsItsEffectAndUpgradeFields) {
    table(TalentConfig::LOADER, R"(<talents><talent id="4101" enname="Brawler Level 1" type="1" effecttype="4"
        effectparam="500" level="3" levelupcost="100" nextLvId="4102"/></talents>)");
    setLanguage("en");
    const auto talent = add<TalentConfig>()->getTalentByID(4101);

    ASSERT_NE(talent, nullptr);
    EXPECT_EQ(talent->type, 1);
    EXPECT_EQ(talent->effecttype, 4);
    EXPECT_EQ(talent->effect, 500);
    EXPECT_EQ(talent->level, 3);
    EXPECT_EQ(talent->cost, 100);
    EXPECT_EQ(talent->nextLvId, 4102);
    EXPECT_EQ(talent->url, url("res/talent/talent1_2.png"));
}

// The later row replaces the earlier one as a whole and is not merged into it. It has no
// effectparam, so effect is 0 and not the 500 of the first row.
TEST_F(TalentConfigTest, ALaterRowWithTheSameIdReplacesTheEarlierAndAMissingIdGivesNull) {
    setLanguage("en");
    table(TalentConfig::LOADER, R"(<talents>
        <talent id="4101" enname="Brawler Level 1" effectparam="500" level="1"/>
        <talent id="4101" enname="Brawler Level 1 again" level="1"/>
    </talents>)");
    const auto talents = add<TalentConfig>();

    ASSERT_NE(talents->getTalentByID(4101), nullptr);
    EXPECT_EQ(talents->getTalentByID(4101)->name, "Brawler Level 1 again");
    EXPECT_EQ(talents->getTalentByID(4101)->effect, 0) << "a missing number reads as 0";
    EXPECT_EQ(talents->getTalentByID(9999), nullptr);
}

TEST_F(TalentConfigTest, NameDescriptionAndShortNameComeFromTheLanguagesColumns) {
    const struct {
        const char* language;
        const char* name;
        const char* shortName;
        const char* info;
    } cases[] = {
        {"cn_s", "格斗1级", "格斗", "格斗\n提升"},
        {"cn_t", "格鬥1級", "格鬥", "格鬥提升"},
        {"en", "Brawler Level 1", "Brawler", "Raises melee\nby a share"},
        {"de", "Raufbold Lv. 1", "Raufbold", "Nahkampf"},
        {"es", "Luchador Nvl. 1", "Luchador", "Cuerpo"},
        {"fr", "格斗1级", "格斗", "格斗\n提升"},
    };
    for (const auto& expected : cases) {
        // Each language needs a new container, since load() adds another reader of the same class;
        // load() then fills the new source again.
        reset();
        const auto talent = load(expected.language)->getTalentByID(4101);
        ASSERT_NE(talent, nullptr) << expected.language;
        EXPECT_EQ(talent->name, expected.name) << expected.language;
        EXPECT_EQ(talent->nameNolv, expected.shortName) << expected.language;
        EXPECT_EQ(talent->info, expected.info) << expected.language;
    }
}

TEST_F(TalentConfigTest, TheShortNameIsCutAtTheFirstLevelMarkerAndIsEmptyWithoutOne) {
    // The marker depends on the language: "Level" is none in Spanish, so that name gives an empty
    // text. In "Lv. Lv. 10" the opening "Lv." stays and the cut comes at the one after the blank.
    // With two markers further on, the first one counts. The Chinese case differs: a single
    // character without a level comes back whole.
    const struct {
        const char* name;
        const char* language;
        const char* shortName;
    } cases[] = {
        {"Raufbold Lv. 3", "de", "Raufbold"},
        {"Lv. Lv. 10", "de", "Lv."},
        {"Raufbold Lv. 2 Lv. 3", "de", "Raufbold"},
        {"Raufbold", "de", ""},
        {"Brawler", "en", ""},
        {"Luchador Nvl. 4", "es", "Luchador"},
        {"Brawler Level 1", "es", ""},
        {"格", "cn_s", "格"},
        {"", "cn_t", ""},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(TalentConfig::shortName(expected.name, expected.language), expected.shortName)
            << expected.name << " in " << expected.language;
    }
}

TEST_F(TalentConfigTest, TheIconBandIsHalfTheLevelRoundedUp) {
    // Indexed by level, with 11 entries for levels 0 to 10, so a longer loop needs a longer array.
    // Level 3 gives 2 and level 10 gives 5.
    const std::int32_t bands[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    for (std::int32_t level = 0; level <= 10; ++level) {
        EXPECT_EQ(TalentConfig::iconBand(level), bands[level]) << "level " << level;
    }
    // Ties the band to the stored path: row 4110 has type 2 and level 10, hence talent2_5.png.
    const auto talents = load();
    EXPECT_EQ(talents->getTalentByID(4110)->url, url("res/talent/talent2_5.png"));
}

TEST_F(TalentConfigTest, WithoutItsTableEveryLookupIsNull) {
    // No table is put, and adding the reader must still succeed and leave it empty.
    const auto talents = add<TalentConfig>();
    EXPECT_EQ(talents->getTalentByID(4101), nullptr);
}

// The talents' effects on a pilot: a share in ten-thousandths on its attribute, and flat rating
// points for the mech.
TEST_F(TalentConfigTest, TalentEffectsRaiseThePilotsAttributes) {
    table(TalentConfig::LOADER, R"(<talents>
        <talent id="4101" type="1" effectparam="500" level="1"/>
        <talent id="4102" type="1" effectparam="250" level="2"/>
        <talent id="4201" type="2" effectparam="1000" level="1"/>
        <talent id="4301" type="3" effectparam="333" level="1"/>
        <talent id="4901" type="19" effectparam="15" level="1"/>
        <talent id="4902" type="19" effectparam="30" level="2"/>
    </talents>)");
    const auto talents = add<TalentConfig>();
    const struct {
        // The ids of the pilot's talents, followed by the four results. Fractions are cut off and
        // not rounded: 73.5 gives 73 and 51.665 gives 51. A higher level does not replace a lower
        // one when a pilot has both: 4901 and 4902 give 15 + 30 = 45.
        std::vector<std::int32_t> ids;
        std::int32_t fight, shot, agile, hit;
    } cases[] = {
        // base 60/50/40 plus washes 10/10/10
        {{}, 70, 60, 50, 0},
        {{4101}, 73, 60, 50, 0},       // 70 x 1.05 = 73.5
        {{4101, 4102}, 75, 60, 50, 0}, // 70 x 1.075 = 75.25
        {{4201}, 70, 66, 50, 0},       // 60 x 1.1
        {{4301}, 70, 60, 51, 0},       // 50 x 1.0333 = 51.665
        {{4901, 4902}, 70, 60, 50, 45},
    };
    for (const auto& expected : cases) {
        // A new pilot for each case, so that talents do not pile up from one case to the next.
        vexar::PilotVO pilot;
        pilot.baseFight = 60;
        pilot.baseShot = 50;
        pilot.baseAgile = 40;
        pilot.washFight = pilot.washShot = pilot.washAgile = 10;
        for (const std::int32_t id : expected.ids) {
            // An id that the table lacks would put a null into the list, so each id in the cases
            // needs its row above.
            pilot.vecTalent.push_back(talents->getTalentByID(id));
        }
        EXPECT_EQ(pilot.getFight(), expected.fight) << expected.ids.size();
        EXPECT_EQ(pilot.getShot(), expected.shot);
        EXPECT_EQ(pilot.getAgile(), expected.agile);
        EXPECT_EQ(pilot.getTalentForVexar(19), expected.hit);
    }
}

} // namespace
} // namespace configtest
