// The talent table: a row's fields, the name, short name and description of each language, the
// icon of the talent's kind and level band, and lookups of ids the table lacks.
#include "TableTest.h"
#include "configs/TalentConfig.h"
#include "models/vo/TalentVO.h"

#include <gtest/gtest.h>
#include <string>

namespace configtest {
namespace {

using vexar::TalentConfig;

const std::string kRow = R"(<talent id="30102" name="猛攻2级" twname="猛攻2級" enname="Assault Level 2"
    gename="Ansturm Lv.2" esname="Asalto Nvl.2" txt="格斗\提升" twTxt="格鬥\提升" enTxt="Fight\+10%" geTxt="Kampf\+10%"
    esTxt="Lucha\+10%" type="1" effecttype="4" effectparam="1000" level="2" levelupcost="200" nextLvId="30103"/>)";

class TalentConfigTest : public TableTest {
protected:
    std::shared_ptr<TalentConfig> load(const std::string& rows) {
        table("talentconf", "<talents>" + rows + "</talents>");
        return add<TalentConfig>();
    }
};

TEST_F(TalentConfigTest, ReadsARowWithItsIconBand) {
    setLanguage("en");
    const auto talents = load(kRow + R"(<talent id="31909" enname="Precision Level 9" type="19" level="9"/>)");

    const auto talent = talents->getTalentByID(30102);
    ASSERT_NE(talent, nullptr);
    EXPECT_EQ(talent->type, 1);
    EXPECT_EQ(talent->effecttype, 4);
    EXPECT_EQ(talent->effect, 1000);
    EXPECT_EQ(talent->level, 2);
    EXPECT_EQ(talent->cost, 200);
    EXPECT_EQ(talent->nextLvId, 30103);
    EXPECT_EQ(talent->url, url("res/talent/talent1_1.png")) << "levels 1 and 2 share the first band";
    EXPECT_EQ(talents->getTalentByID(31909)->url, url("res/talent/talent19_5.png"));
    EXPECT_EQ(talents->getTalentByID(30103), nullptr);
}

TEST_F(TalentConfigTest, TakesTheTextsOfTheRunsLanguage) {
    struct Case {
        const char* language;
        const char* name;
        const char* shortName;
        const char* info;
    };
    const Case cases[] = {
        {"en", "Assault Level 2", "Assault", "Fight\n+10%"},
        {"de", "Ansturm Lv.2", "Ansturm", "Kampf\n+10%"},
        {"es", "Asalto Nvl.2", "Asalto", "Lucha\n+10%"},
        {"cn_t", "猛攻2級", "猛攻", "格鬥\n提升"},
        {"cn_s", "猛攻2级", "猛攻", "格斗\n提升"},
    };
    for (const Case& c : cases) {
        reset();
        setLanguage(c.language);
        const auto talent = load(kRow)->getTalentByID(30102);
        ASSERT_NE(talent, nullptr) << c.language;
        EXPECT_EQ(talent->name, c.name) << c.language;
        EXPECT_EQ(talent->nameNolv, c.shortName) << c.language;
        EXPECT_EQ(talent->info, c.info) << c.language;
    }
}

TEST_F(TalentConfigTest, ANameWithoutItsLevelMarkerHasNoShortName) {
    setLanguage("de");
    const auto talent = load(R"(<talent id="1" gename="Ansturm Level 2"/>)")->getTalentByID(1);
    ASSERT_NE(talent, nullptr);
    EXPECT_EQ(talent->nameNolv, "");
}

} // namespace
} // namespace configtest
