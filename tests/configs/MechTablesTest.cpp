// The mech table, the mech experience ladder and the fates.
#include "TableTest.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/FateConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/SkillConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "models/vo/AdvancePlanVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/ExAttrVO.h"
#include "models/vo/FateVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarExpVO.h"
#include "models/vo/VexarVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace configtest {
namespace {

using vexar::FateConfig;
using vexar::VexarConfig;
using vexar::VexarExpConfig;

constexpr std::string_view kArt = R"(<vexars>
    <vexar id="101" normaleff="2" normalhurteff="1001" skilleff="3" skillhurteff="12345" url="vexar101"/>
</vexars>)";

std::string mechRow(std::uint32_t id, std::uint32_t series, std::uint32_t quality) {
    return "<vexar id=\"" + std::to_string(id) + "\" name=\"机" + std::to_string(id) + "\" enName=\"Mech " +
           std::to_string(id) + "\" series=\"" + std::to_string(series) + "\" quality=\"" +
           std::to_string(quality) + "\"/>";
}

class MechTablesTest : public TableTest {
protected:
    std::shared_ptr<VexarConfig> loadVexars() {
        add<vexar::ItemConfig>();
        add<vexar::SkillConfig>();
        add<vexar::AdvanceidConfig>();
        add<vexar::AdvancePlanConfig>();
        return add<VexarConfig>();
    }

    std::shared_ptr<FateConfig> loadFates() {
        add<vexar::ExAttrConfig>();
        add<vexar::EquipConfig>();
        m_vexars = loadVexars();
        add<vexar::PilotConfig>();
        return add<FateConfig>();
    }

    std::shared_ptr<VexarExpConfig> loadLadder(std::string_view rows) {
        table("vexarexpconf", rows);
        return add<VexarExpConfig>();
    }

    std::shared_ptr<VexarConfig> m_vexars;
};

TEST_F(MechTablesTest, ReadsAMechWithItsSkillAndAdvancePlan) {
    table("skillconf", R"(<skills><skill id="1" name="连射"/></skills>)");
    table("advanceidconf", R"(<advances><advance id="11"/></advances>)");
    table("advanceplanconf", R"(<plans><advanceplan id="1" level="11"/></plans>)");
    table("vexarconf", R"(<vexars>
        <vexar id="101" name="铁卫" prefer="坚固" series="1" quality="3" skillId="1" slotNum="5" kind="1"
               attackType="2" baseMaxHp="600" hpLvGrowth="30.5" baseAtk="100" atkLvGrowth="5.5" baseNearDef="80"
               nearDefLvGrowth="4" baseFarDef="60" farDefLvGrowth="3" basespeed="50" speedLvGrowth="1.5"
               baseHitRate="51" baseCritRate="21" baseAntiCrit="11" baseDodgeRate="16" baseExp="100"
               maxAdvanceLv="5" sell="1000" advancePlan="1"/>
    </vexars>)");
    const auto mech = loadVexars()->getVexar(101);

    ASSERT_NE(mech, nullptr);
    EXPECT_EQ(mech->id, 101u);
    EXPECT_EQ(mech->name, "铁卫");
    EXPECT_EQ(mech->prefer, "坚固");
    EXPECT_EQ(mech->series, 1u);
    EXPECT_EQ(mech->quality, 3u);
    ASSERT_NE(mech->skill, nullptr);
    EXPECT_EQ(mech->skill->name, "连射");
    EXPECT_EQ(mech->slotNum, 5u);
    EXPECT_EQ(mech->kind, 1u);
    EXPECT_EQ(mech->attackType, 2);
    EXPECT_EQ(mech->baseMaxHP, 600);
    EXPECT_DOUBLE_EQ(mech->hpGrowth, 30.5);
    EXPECT_EQ(mech->baseAtk, 100);
    EXPECT_DOUBLE_EQ(mech->atkLvGrowth, 5.5);
    EXPECT_EQ(mech->baseNearDef, 80);
    EXPECT_DOUBLE_EQ(mech->nearDefLvGrowth, 4);
    EXPECT_EQ(mech->baseFarDef, 60);
    EXPECT_DOUBLE_EQ(mech->farDefLvGrowth, 3);
    EXPECT_EQ(mech->baseSpeed, 50);
    EXPECT_DOUBLE_EQ(mech->speedLvGrowth, 1.5);
    EXPECT_EQ(mech->baseHit, 51);
    EXPECT_EQ(mech->baseCrit, 21);
    EXPECT_EQ(mech->baseAntiCrit, 11);
    EXPECT_EQ(mech->baseDodge, 16);
    EXPECT_EQ(mech->baseExp, 100);
    EXPECT_EQ(mech->maxAdvLv, 5);
    EXPECT_EQ(mech->sell, 1000);
    ASSERT_NE(mech->advancePlan, nullptr);
    EXPECT_EQ(mech->advancePlan->id, 1);
    EXPECT_EQ(mech->camp, 0);
    EXPECT_TRUE(mech->vecGroup->empty());
}

TEST_F(MechTablesTest, AMissingSkillOrPlanLeavesTheLinkEmpty) {
    table("vexarconf", R"(<vexars><vexar id="101" skillId="7" advancePlan="9"/></vexars>)");
    const auto mech = loadVexars()->getVexar(101);

    EXPECT_EQ(mech->skill, nullptr);
    EXPECT_EQ(mech->advancePlan, nullptr);
}

TEST_F(MechTablesTest, ComposesAndResolvesTheArtAndEffectLocations) {
    table("vexarresconf", kArt);
    table("vexarconf", "<vexars>" + mechRow(101, 1, 3) + "</vexars>");
    const auto mech = loadVexars()->getVexar(101);

    EXPECT_EQ(mech->urlBigIcon, url("res/vexar/vexar101_big.atf"));
    EXPECT_EQ(mech->urlCoolIcon, url("res/vexar/vexar101_cool.atf"));
    EXPECT_EQ(mech->urlSmallIcon, url("res/vexar/vexar101_small.png"));
    EXPECT_EQ(mech->url, url("res/vexar/vexar101.xatf"));
    EXPECT_EQ(mech->urlLayout, url("res/vexar/vexar101.bytes"));
    EXPECT_EQ(mech->urlNormalEff, url("res/effects/effect0002.xatf"));
    EXPECT_EQ(mech->urlNormalEffLayout, url("res/effects/effect0002.bytes"));
    EXPECT_EQ(mech->urlNormalHurtEff, url("res/effects/effect1001.xatf"));
    EXPECT_EQ(mech->urlNormalHurtEffLayout, url("res/effects/effect1001.bytes"));
    EXPECT_EQ(mech->urlSkillEff, url("res/effects/effect0003.xatf"));
    EXPECT_EQ(mech->urlSkillEffLayout, url("res/effects/effect0003.bytes"));
    EXPECT_EQ(mech->urlSkillHurtEff, url("res/effects/effect12345.xatf"));
    EXPECT_EQ(mech->urlSkillHurtEffLayout, url("res/effects/effect12345.bytes"));
    EXPECT_EQ(source().released(), (std::vector<std::string>{"vexarresconf", "vexarconf"}));
}

TEST_F(MechTablesTest, AMechWithoutArtRowHasNoLocations) {
    table("vexarresconf", kArt);
    table("vexarconf", "<vexars>" + mechRow(102, 1, 3) + "</vexars>");
    const auto mech = loadVexars()->getVexar(102);

    for (const std::string* location : {&mech->url, &mech->urlBigIcon, &mech->urlSmallIcon,
                                        &mech->urlNormalEff, &mech->urlSkillHurtEffLayout}) {
        EXPECT_EQ(*location, "");
    }
}

TEST_F(MechTablesTest, ListsTheMechBookSeriesHighestQualityFirst) {
    table("vexarconf", "<vexars>" + mechRow(1, 1, 2) + mechRow(2, 1, 5) + mechRow(3, 2, 1) +
                           mechRow(4, 7, 3) + mechRow(5, 0, 5) + mechRow(6, 3, 4) + mechRow(7, 4, 3) +
                           mechRow(8, 1, 2) + mechRow(9, 4, 4) + "</vexars>");
    const auto vexars = loadVexars();

    std::vector<std::vector<std::uint32_t>> ids;
    for (const auto& series : vexars->vecSeries()) {
        ids.emplace_back();
        for (const auto& mech : series) {
            ids.back().push_back(mech->id);
            EXPECT_EQ(mech->level, 0);
            EXPECT_EQ(mech->vecGroup, vexars->getVexar(mech->id)->vecGroup);
        }
    }
    // Mech 5 of series 0 is in no list; 4 (series 7) joins the fourth; ties keep table order.
    EXPECT_EQ(ids, (std::vector<std::vector<std::uint32_t>>{{2, 1, 8}, {3}, {6}, {9, 4, 7}}));
    EXPECT_NE(vexars->getVexar(5), nullptr);
}

TEST_F(MechTablesTest, WithoutTheMechFileNoMechIsKnown) {
    table("vexarresconf", kArt);
    const auto vexars = loadVexars();

    EXPECT_EQ(vexars->getVexar(101), nullptr);
    for (const auto& series : vexars->vecSeries()) {
        EXPECT_TRUE(series.empty());
    }
}

TEST_F(MechTablesTest, StoreReviewReplacesArtAndEffectsAndTheChineseNames) {
    struct Case {
        const char* language;
        const char* name;
    };
    for (const Case& c : {Case{"cn_s", "机体101"}, Case{"cn_t", "機體101"}, Case{"en", "Mech 101"}}) {
        reset();
        setLanguage(c.language);
        setReview(true);
        table("vexarresconf", kArt);
        table("vexarconf", "<vexars>" + mechRow(101, 1, 2) + "</vexars>");
        const auto mech = loadVexars()->getVexar(101);

        EXPECT_EQ(mech->name, c.name) << c.language;
        EXPECT_EQ(mech->url, url("res/vexar/vexar996.xatf")) << c.language;
        EXPECT_EQ(mech->urlNormalEff, url("res/effects/effect0002.xatf")) << c.language;
        EXPECT_EQ(mech->urlNormalHurtEff, url("res/effects/effect1001.xatf")) << c.language;
        EXPECT_EQ(mech->urlSkillEff, url("res/effects/effect0003.xatf")) << c.language;
        EXPECT_EQ(mech->urlSkillHurtEff, url("res/effects/effect1004.xatf")) << c.language;
    }
}

TEST_F(MechTablesTest, StoreReviewArtFollowsTheQualityAndClampsOutsideOneToFive) {
    const std::vector<std::pair<std::uint32_t, const char*>> cases = {
        {1, "vexar995"}, {3, "vexar997"}, {5, "vexar999"}, {0, "vexar995"}, {9, "vexar999"}};
    for (const auto& [quality, art] : cases) {
        reset();
        setReview(true);
        table("vexarresconf", kArt);
        table("vexarconf", "<vexars>" + mechRow(101, 1, quality) + "</vexars>");
        EXPECT_EQ(loadVexars()->getVexar(101)->urlSmallIcon,
                  url("res/vexar/" + std::string(art) + "_small.png"))
            << quality;
    }
}

constexpr std::string_view kFiveLevels = R"(<ladder>
    <vexarExp lv="1" C="0" B="0" A="0" S="0" SS="0"/>
    <vexarExp lv="2" C="100" B="120" A="150" S="200" SS="250"/>
    <vexarExp lv="3" C="300" B="360" A="450" S="600" SS="750"/>
    <vexarExp lv="4" C="600" B="720" A="900" S="1200" SS="1500"/>
    <vexarExp lv="5" C="1000" B="1200" A="1500" S="2000" SS="2500"/>
</ladder>)";

TEST_F(MechTablesTest, GivesTheExperienceRowByPositionClamped) {
    const auto ladder = loadLadder(kFiveLevels);

    const auto second = ladder->getMaxExp(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->level, 2);
    EXPECT_EQ(second->vecExp, (std::array<std::int32_t, 5>{100, 120, 150, 200, 250}));
    EXPECT_EQ(ladder->getMaxExp(9)->level, 5);
    EXPECT_EQ(ladder->getMaxExp(-1)->level, 1);
    EXPECT_EQ(ladder->getMaxExp(2147483647)->level, 5);
}

TEST_F(MechTablesTest, GivesTheLevelAnExperienceTotalReaches) {
    const auto ladder = loadLadder(kFiveLevels);
    struct Case {
        std::int32_t exp;
        std::int32_t quality;
        std::int32_t level;
    };
    const std::vector<Case> cases = {
        {0, 1, 1},    {99, 1, 1},   {100, 1, 2}, {299, 1, 2}, {1000, 1, 5}, {999999, 1, 5},
        {1499, 3, 4}, {1500, 3, 5}, {249, 5, 1}, {250, 5, 2}, {-5, 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ladder->getMaxLevel(c.exp, c.quality), c.level) << c.exp << " at quality " << c.quality;
    }
}

TEST_F(MechTablesTest, AQualityWithoutColumnOrAnEmptyLadderReachesNoLevel) {
    const auto ladder = loadLadder(kFiveLevels);
    testsupport::LogCapture log;
    EXPECT_EQ(ladder->getMaxLevel(500, 0), 0);
    EXPECT_EQ(ladder->getMaxLevel(500, 6), 0);
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 2u);

    reset();
    const auto empty = add<VexarExpConfig>();
    EXPECT_EQ(empty->getMaxExp(0), nullptr);
    EXPECT_EQ(empty->getMaxLevel(500, 1), 0);
}

TEST_F(MechTablesTest, ReadsAFateWithItsBonusKind) {
    table("exAttrconf", R"(<attrs><attr type="101" name="攻击值" percentOrNumber="2"/></attrs>)");
    table("pilotconf", R"(<pilots><pilot pilotId="1001" name="艾伦"/></pilots>)");
    table("fateconf", R"(<fates>
        <fate id="2" type="1" buffType="101" param="30" equipID="0" pilotID="1001" vexarID=""/>
        <fate id="4" type="2" buffType="50" param="100" equipID="0" pilotID="0" vexarID=""/>
    </fates>)");
    const auto fates = loadFates();

    const auto fate = fates->getFate(2);
    ASSERT_NE(fate, nullptr);
    EXPECT_EQ(fate->id, 2);
    EXPECT_EQ(fate->type, 1);
    EXPECT_EQ(fate->buffType, 101);
    EXPECT_EQ(fate->param, 30);
    ASSERT_NE(fate->exAttr, nullptr);
    EXPECT_EQ(fate->exAttr->type, 101);
    EXPECT_EQ(fate->exAttr->name, "攻击值");
    EXPECT_EQ(fate->exAttr->param, 0);
    ASSERT_NE(fate->pilot, nullptr);
    EXPECT_EQ(fate->pilot->id, 1001);
    EXPECT_EQ(fate->equip, nullptr);
    EXPECT_TRUE(fate->vecVexar.empty());

    // An unknown bonus kind gives an empty copy.
    EXPECT_EQ(fates->getFate(4)->exAttr->type, 0);
    EXPECT_EQ(fates->getFate(4)->pilot, nullptr);
    EXPECT_EQ(fates->dict().size(), 2u);
    EXPECT_EQ(fates->getFate(3), nullptr);
}

TEST_F(MechTablesTest, HangsEachFateOnItsMechsInTableOrder) {
    table("vexarconf",
          "<vexars>" + mechRow(101, 1, 3) + mechRow(102, 1, 3) + mechRow(103, 1, 3) + "</vexars>");
    table("fateconf", R"(<fates>
        <fate id="3" type="2" vexarID="101,102,103"/>
        <fate id="1" type="1" vexarID="102"/>
        <fate id="5" type="2" vexarID="104,101,,abc"/>
    </fates>)");
    const auto fates = loadFates();

    std::vector<std::uint32_t> named;
    for (const auto& mech : fates->getFate(3)->vecVexar) {
        named.push_back(mech->id);
    }
    EXPECT_EQ(named, (std::vector<std::uint32_t>{103, 102, 101}));
    ASSERT_EQ(fates->getFate(5)->vecVexar.size(), 1u);
    EXPECT_EQ(fates->getFate(5)->vecVexar[0]->id, 101u);

    const auto fateIds = [&](std::uint32_t mech) {
        std::vector<std::int32_t> ids;
        for (const auto& fate : *m_vexars->getVexar(mech)->vecGroup) {
            ids.push_back(fate->id);
        }
        return ids;
    };
    EXPECT_EQ(fateIds(101), (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(fateIds(102), (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(fateIds(103), (std::vector<std::int32_t>{3}));
    // The book's copies share the list.
    EXPECT_EQ(m_vexars->vecSeries()[0].front()->vecGroup->size(), 2u);
}

// The fates reach the mechs' records only once their table is read whole: one damaged after its
// rows leaves every mech without fates, and no fate behind.
TEST_F(MechTablesTest, AFateTableDamagedAfterItsRowsHangsNothingOnTheMechs) {
    table("vexarconf", "<vexars>" + mechRow(101, 1, 3) + mechRow(102, 1, 3) + "</vexars>");
    std::string fates = "<fates>";
    for (int id = 1; id <= 1000; ++id) {
        fates += "<fate id=\"" + std::to_string(id) + "\" type=\"1\" vexarID=\"101,102\"/>";
    }
    table("fateconf", fates + "<fate id=\"1001\" vexarID=\"101\">");
    const auto loaded = loadFates();

    EXPECT_EQ(loaded->dict().size(), 0u);
    EXPECT_EQ(loaded->getFate(1), nullptr);
    EXPECT_TRUE(m_vexars->getVexar(101)->vecGroup->empty());
    EXPECT_TRUE(m_vexars->getVexar(102)->vecGroup->empty());
}

TEST_F(MechTablesTest, TakesAFatesEquipmentFromTheFirstKindThatHasTheId) {
    table("mechafarconf", R"(<t><mecha id="2500" name="far"/></t>)");
    table("energyconf", R"(<t><energy id="2001" name="energy"/><energy id="2500" name="energy too"/></t>)");
    table("weaponconf", R"(<t><weapon id="2001" name="weapon"/></t>)");
    table("fateconf", R"(<fates>
        <fate id="1" equipID="2001"/><fate id="2" equipID="2500"/><fate id="3" equipID="2999"/>
    </fates>)");
    const auto fates = loadFates();

    EXPECT_EQ(fates->getFate(1)->equip->name, "weapon");
    EXPECT_EQ(fates->getFate(2)->equip->name, "far");
    EXPECT_EQ(fates->getFate(3)->equip, nullptr);
}

TEST_F(MechTablesTest, FatesAndMechsAreFreedWithTheirTables) {
    table("vexarconf", "<vexars>" + mechRow(101, 1, 3) + "</vexars>");
    table("fateconf", R"(<fates><fate id="1" vexarID="101"/></fates>)");
    std::weak_ptr<vexar::VexarBaseVO> mech;
    std::weak_ptr<vexar::FateVO> fate;
    {
        const auto fates = loadFates();
        mech = m_vexars->getVexar(101);
        fate = fates->getFate(1);
        m_vexars.reset();
        reset();
    }
    EXPECT_TRUE(mech.expired());
    EXPECT_TRUE(fate.expired());
}

} // namespace
} // namespace configtest
