// The whole set of tables in their start-up order, over the sample tables of content/tables as
// the build packed them.
#include "TableTest.h"
#include "configs/BossConfig.h"
#include "configs/AdvanceConfig.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/AnnounceConfig.h"
#include "configs/BattleConfig.h"
#include "configs/ChargeConfig.h"
#include "configs/CDKeyItemConfig.h"
#include "configs/CasinoConfig.h"
#include "configs/CostConfig.h"
#include "configs/CrispConfig.h"
#include "configs/DirectConfig.h"
#include "configs/EmbattleConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ErrorConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ExchangeVexConfig.h"
#include "configs/FateConfig.h"
#include "configs/FightBgConfig.h"
#include "configs/FloorBattleConfig.h"
#include "configs/GuideConfig.h"
#include "configs/GuildBuildConfig.h"
#include "configs/GuildConfig.h"
#include "configs/GuildShopConfig.h"
#include "configs/GuildTitleConfig.h"
#include "configs/GuildWarEventConfig.h"
#include "configs/GuildWarMapConfig.h"
#include "configs/GuildWarRankBonusConfig.h"
#include "configs/ShipNPCConfig.h"
#include "configs/GuildBattleConfig.h"
#include "configs/HonorShopConfig.h"
#include "configs/ShopConfig.h"
#include "configs/ItemConfig.h"
#include "configs/ItemGroupConfig.h"
#include "configs/MineConfig.h"
#include "configs/LevelItemConfig.h"
#include "configs/NameConfig.h"
#include "configs/PVPAwardConfig.h"
#include "configs/PayConfig.h"
#include "configs/PayawardConfig.h"
#include "configs/PilotBattleShowConfig.h"
#include "configs/PilotConfig.h"
#include "configs/PlayerExpConfig.h"
#include "configs/SkillConfig.h"
#include "configs/StrongConfig.h"
#include "configs/TalentConfig.h"
#include "configs/SignItemConfig.h"
#include "configs/TaskConfig.h"
#include "configs/TechConfig.h"
#include "configs/TitleConfig.h"
#include "configs/TrainingConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VipitemConfig.h"
#include "configs/VipsignConfig.h"
#include "configs/VexarExpConfig.h"
#include "configs/VipConfig.h"
#include "configs/WordFilterConfig.h"
#include "enums/EnumEquip.h"
#include "models/DailyBattleModel.h"
#include "models/NewServerActModel.h"
#include "models/LotteryModel.h"
#include "models/vo/AdvancePlanVO.h"
#include "models/vo/AdvanceVO.h"
#include "models/vo/AdvanceidVO.h"
#include "models/vo/BattleBaseVO.h"
#include "models/vo/ChargePosVO.h"
#include "models/vo/ChargeQualityBaseVO.h"
#include "models/vo/CostVO.h"
#include "models/vo/CrispVO.h"
#include "models/vo/DailyBattleVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/ErrorVO.h"
#include "models/vo/ExAttrVO.h"
#include "models/vo/FateVO.h"
#include "models/vo/FightBackgroudVO.h"
#include "models/vo/FloorBattleVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemGroupVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/NameVO.h"
#include "models/vo/PVPAwardVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/SkillLevelVO.h"
#include "models/vo/TalentVO.h"
#include "models/vo/TitleVO.h"
#include "models/vo/VexarExpVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "models/vo/VipVO.h"
#include "platform/container/ContainerError.h"
#include "support/ContentFiles.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace configtest {
namespace {

using platform::LogLevel;
using testsupport::LogCapture;
namespace fs = std::filesystem;


// putSampleTables() supplies the packed tables, registerTables() builds the readers from them, and
// find() hands a reader out for the checks. The calls need this order, because a reader takes its
// table while it is being added.
class SampleTablesTest : public TableTest {
protected:
    // The packed sample tables, one loader each.
    std::vector<std::string> putSampleTables() {
        // A loader is the file's name without .bin: vexarexpconf.bin is put under vexarexpconf.
        // Directory order is unspecified, so callers cannot rely on the order of this list; the
        // test that compares it sorts it first.
        std::vector<std::string> loaders;
        for (const auto& entry : fs::directory_iterator(testsupport::generatedContentPath("config"))) {
            if (entry.path().extension() == ".bin") {
                loaders.push_back(entry.path().stem().string());
                source().putBytes(loaders.back(), testsupport::readBytes(entry.path()));
            }
        }
        return loaders;
    }

    // Every reader of these tables, in the start-up order.
    void registerTables() {
        // Adding a reader throws when one it uses is not there yet, so a new line belongs after
        // the readers it looks things up in. With the three models at the end there are 60 readers
        // for 67 tables, so some take more than one table.
        add<vexar::WordFilterConfig>();
        add<vexar::ExAttrConfig>();
        add<vexar::ErrorConfig>();
        add<vexar::CostConfig>();
        add<vexar::VipConfig>();
        add<vexar::EquipConfig>();
        add<vexar::ItemConfig>();
        add<vexar::SkillConfig>();
        add<vexar::AdvanceConfig>();
        add<vexar::AdvanceidConfig>();
        add<vexar::AdvancePlanConfig>();
        // A mech points to its skill and its advance plan, so the readers of those come first.
        // Crisps, titles and item groups lead to mechs in turn and follow below.
        add<vexar::VexarConfig>();
        add<vexar::CrispConfig>();
        add<vexar::PlayerExpConfig>();
        add<vexar::TitleConfig>();
        add<vexar::ItemGroupConfig>();
        add<vexar::BattleConfig>();
        add<vexar::PilotConfig>();
        add<vexar::TalentConfig>();
        add<vexar::VexarExpConfig>();
        add<vexar::FightBgConfig>();
        // A fate holds its pilot, which PilotConfig must be able to supply by now.
        add<vexar::FateConfig>();
        add<vexar::TrainingConfig>();
        add<vexar::NameConfig>();
        add<vexar::PVPAwardConfig>();
        add<vexar::HonorShopConfig>();
        add<vexar::ShopConfig>();
        add<vexar::GuildConfig>();
        add<vexar::GuildTitleConfig>();
        add<vexar::GuildBuildConfig>();
        add<vexar::GuildShopConfig>();
        add<vexar::GuildWarMapConfig>();
        add<vexar::GuildWarRankBonusConfig>();
        add<vexar::ShipNPCConfig>();
        add<vexar::GuildWarEventConfig>();
        add<vexar::GuildBattleConfig>();
        add<vexar::PilotBattleShowConfig>();
        add<vexar::ChargeConfig>();
        add<vexar::DirectConfig>();
        add<vexar::AnnounceConfig>();
        add<vexar::GuideConfig>();
        add<vexar::FloorBattleConfig>();
        add<vexar::MineConfig>();
        add<vexar::ExchangeVexConfig>();
        add<vexar::VipitemConfig>();
        add<vexar::PayConfig>();
        // Rewards can be pilots, weapons or items, so the readers of those have to be in place
        // already.
        add<vexar::PayawardConfig>();
        add<vexar::TaskConfig>();
        add<vexar::CDKeyItemConfig>();
        add<vexar::SignItemConfig>();
        add<vexar::LevelItemConfig>();
        add<vexar::VipsignConfig>();
        add<vexar::CasinoConfig>();
        add<vexar::BossConfig>();
        add<vexar::TechConfig>();
        add<vexar::EmbattleConfig>();
        add<vexar::StrongConfig>();
        // The models that read a table of their own, after every table.
        add<vexar::DailyBattleModel>();
        add<vexar::NewServerActModel>();
        add<vexar::LotteryModel>();
    }

    // Looks up a reader that registerTables() has added. The tests dereference the result without
    // a check, so it is of use only after that call.
    template <typename T> std::shared_ptr<T> find() { return container().find<T>(); }
};

TEST_F(SampleTablesTest, EveryTableReadsItsSampleWithoutComplaint) {
    std::vector<std::string> loaders = putSampleTables();
    // The damaged-tables test expects the same number, once as errors and once as releases, so the
    // three change together when a table joins the samples.
    ASSERT_EQ(loaders.size(), 67u);
    LogCapture log;
    registerTables();

    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().message;
    std::vector<std::string> released = source().released();
    std::sort(loaders.begin(), loaders.end());
    std::sort(released.begin(), released.end());
    // Comparing sorted lists instead of sets also catches a table released twice. A table that no
    // reader takes is missing from released and fails the test as well.
    EXPECT_EQ(released, loaders);
}

TEST_F(SampleTablesTest, TheSampleTablesLinkUp) {
    putSampleTables();
    registerTables();

    const auto mech = find<vexar::VexarConfig>()->getVexar(101);
    ASSERT_NE(mech, nullptr);
    // Links are compared as pointers: the mech must hold the very object SkillConfig hands out,
    // not an equal copy. The same goes for the advance, equip, pilot, crisp, title and level-up
    // item links below, whereas the item group's mech and the stage's troop are matched by name.
    EXPECT_EQ(mech->skill, find<vexar::SkillConfig>()->getSkill(1));
    ASSERT_NE(mech->advancePlan, nullptr);
    EXPECT_EQ(mech->advancePlan->vecAdvance[1], find<vexar::AdvanceidConfig>()->getAdvanceByID(12));
    ASSERT_EQ(mech->vecGroup->size(), 2u);
    EXPECT_EQ(mech->vecGroup->at(0)->equip,
              find<vexar::EquipConfig>()->getEquip(vexar::EnumEquip::WEAPON, 2001));
    EXPECT_EQ(find<vexar::FateConfig>()->getFate(2)->pilot, find<vexar::PilotConfig>()->getPilotByID(1001));
    EXPECT_EQ(find<vexar::CrispConfig>()->getCrispByID(6101)->vexar, mech);
    EXPECT_EQ(find<vexar::TitleConfig>()->getTitle(2)->availableVexar, mech);
    EXPECT_EQ(find<vexar::ItemGroupConfig>()->getGroupByID(4001)->vexarVec()[0]->name, mech->name);
    EXPECT_EQ(find<vexar::SkillConfig>()->getSkill(1)->levelVec[1].lvUpItem[0],
              find<vexar::ItemConfig>()->getItemByID(3002));
    EXPECT_EQ(find<vexar::AdvanceConfig>()->getAdvanceByLv(3, 2)->vecMaterial.size(), 1u);
    EXPECT_EQ(find<vexar::EquipConfig>()->getEquip(vexar::EnumEquip::WEAPON, 2001)->exAttr->at(0)->name,
              "攻击");
    EXPECT_EQ(find<vexar::PilotConfig>()->defaultPilot()->baseAgile, 30);
    // The arguments are total experience and then quality: 450 in quality 3 is enough for level 3
    // but not for level 4.
    EXPECT_EQ(find<vexar::VexarExpConfig>()->getMaxLevel(450, 3), 3);
    EXPECT_EQ(find<vexar::PlayerExpConfig>()->getMaxExp(4), 700);
    EXPECT_EQ(find<vexar::PlayerExpConfig>()->getMaxExp(99), 252450);
    EXPECT_EQ(find<vexar::PlayerExpConfig>()->getMaxExp(100), vexar::PlayerExpConfig::UNREACHABLE)
        << "level 100, the highest, never fills";
    EXPECT_EQ(find<vexar::VipConfig>()->highWashLevel(), 3);
    EXPECT_EQ(find<vexar::CostConfig>()->getCostByID("EGG_SS_X10")->count, 450);
    EXPECT_EQ(find<vexar::PVPAwardConfig>()->getAward(412)->silver, 15000);
    EXPECT_EQ(find<vexar::ErrorConfig>()->getErrorByID(10)->text, "道具不足");
    EXPECT_EQ(find<vexar::ItemConfig>()->getItemByID(3001)->level, 12);
    EXPECT_EQ(find<vexar::BossConfig>()->warTime(), 30);
    EXPECT_EQ(find<vexar::BossConfig>()->vec().size(), 2u);
    // check() gives true for text that passes, so a filtered word gives false, here in spite of
    // its capitals.
    EXPECT_FALSE(find<vexar::WordFilterConfig>()->check("what an IDIOT"));
    const auto battles = find<vexar::BattleConfig>();
    EXPECT_EQ(battles->maxChapter(), 25);
    // Place 0 holds the counts of normal stages and place 1 those of elite ones, both looked up by
    // the chapter's own number, from 1. That makes 7 x 6 + 18 x 4 = 114 normal stages and 25 elite
    // ones. A chapter without an entry makes at() throw, which fails the test too.
    for (std::int32_t chapter = 1; chapter <= 25; ++chapter) {
        EXPECT_EQ(battles->vecChapterBattleCount()[0].at(chapter), chapter <= 7 ? 6 : 4)
            << "the first family's chapters have six normal stages, the others four: chapter " << chapter;
        EXPECT_EQ(battles->vecChapterBattleCount()[1].at(chapter), 1) << "an elite stage: chapter " << chapter;
    }
    const auto& firstChapter = battles->vecChapter()[0].at(1);
    ASSERT_EQ(firstChapter.size(), 6u);
    // A stage's place cannot be worked out from its id: places 1 and 2 hold 102 and 105.
    EXPECT_EQ(firstChapter[1]->id, 102u);
    EXPECT_EQ(firstChapter[2]->id, 105u) << "the chapter's stages in the order of the table";
    EXPECT_FALSE(firstChapter[4]->bBoss);
    EXPECT_TRUE(firstChapter[5]->bBoss) << "the chapter's last normal stage is its boss";
    const auto stage = battles->getBattle(102);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->robot->troopVec1[4]->vexar->name, find<vexar::VexarConfig>()->getVexar(103)->name);
    EXPECT_EQ(stage->awardVec->size(), 4u);
    EXPECT_NE(find<vexar::FightBgConfig>()->getBackgroundVO(stage->background), nullptr);
    EXPECT_GT(find<vexar::PilotBattleShowConfig>()->getPilot(101), 0);
    const auto charges = find<vexar::ChargeConfig>();
    for (std::int32_t pos = 0; pos < 8; ++pos) {
        EXPECT_NE(charges->getChargePosByPos(pos), nullptr) << "charge position " << pos;
    }
    EXPECT_EQ(charges->getChargeByID(1)->vecLevel->size(), 3u);
    EXPECT_EQ(find<vexar::DirectConfig>()->vec.size(), 5u) << "a help topic for each help button";
    EXPECT_EQ(find<vexar::AnnounceConfig>()->vec.size(), 3u);
    const auto daily = find<vexar::DailyBattleModel>();
    ASSERT_EQ(daily->dict().size(), 12u);
    for (std::int32_t id = 1; id <= 12; ++id) {
        const auto battle = daily->getBattleByID(id);
        ASSERT_NE(battle, nullptr) << "daily battle " << id;
        EXPECT_EQ(battle->type, id <= 6 ? 1 : 2) << "daily battle " << id;
    }
    // Battles 1 and 7, one of either type, share day 7 and split the other six between them, so no
    // day from 1 to 7 is without a battle.
    EXPECT_EQ(daily->getBattleByID(1)->day, "1,3,5,7");
    EXPECT_EQ(daily->getBattleByID(7)->day, "2,4,6,7");
    const auto& floors = find<vexar::FloorBattleConfig>()->vec();
    ASSERT_EQ(floors.size(), 15u);
    for (std::size_t at = 0; at < floors.size(); ++at) {
        // A floor's id is its place plus one: place 0 holds floor 1 and place 14 holds floor 15.
        EXPECT_EQ(floors[at]->id, static_cast<std::int32_t>(at + 1)) << "the floors have no gap";
        EXPECT_EQ(floors[at]->vecRobot.size(), 3u);
        EXPECT_FALSE(floors[at]->arrAward.empty());
    }
}

TEST_F(SampleTablesTest, TheSampleTablesHoldEveryLanguage) {
    for (const char* language : {"cn_s", "cn_t", "en", "de", "es"}) {
        // The readers are built again for each language, with the language set before them,
        // because a loaded reader hands out the text of one language. The tables are put again
        // too, after the reset.
        reset();
        setLanguage(language);
        putSampleTables();
        registerTables();

        // These lookups are dereferenced unchecked, so the sample tables have to keep mech 102,
        // item 3001, skill 1, advance 11 and the ids named in the list below for the test to run
        // through.
        const auto mech = find<vexar::VexarConfig>()->getVexar(102);
        const auto item = find<vexar::ItemConfig>()->getItemByID(3001);
        const auto skill = find<vexar::SkillConfig>()->getSkill(1);
        const auto bonus = find<vexar::AdvanceidConfig>()->getAdvanceByID(11);
        const std::vector<std::string> texts = {
            mech->name,
            mech->prefer,
            item->name,
            item->brief,
            item->tips,
            skill->name,
            skill->info,
            skill->levelVec[0].info,
            bonus->name,
            bonus->txt,
            find<vexar::VipConfig>()->getVIPByID(1)->tips,
            find<vexar::ExAttrConfig>()->getExAttrByType(1)->name,
            find<vexar::EquipConfig>()->getEquipByID(2401)->name,
            find<vexar::CrispConfig>()->getCrispByID(6102)->name,
            find<vexar::TitleConfig>()->getTitle(3)->name,
            find<vexar::PilotConfig>()->getPilotByID(1205)->name,
            find<vexar::TalentConfig>()->getTalentByID(4102)->name,
            find<vexar::TalentConfig>()->getTalentByID(4102)->nameNolv,
            find<vexar::TalentConfig>()->getTalentByID(4102)->info,
            find<vexar::ErrorConfig>()->getErrorByID(9)->text,
            find<vexar::NameConfig>()->rows().at(2)->pos1,
            find<vexar::NameConfig>()->rows().at(2)->pos3,
            find<vexar::BattleConfig>()->getBattle(2503)->name,
            find<vexar::BattleConfig>()->getBattle(2503)->chapterName,
            find<vexar::BattleConfig>()->getBattle(2503)->chapterinfo,
            find<vexar::BattleConfig>()->getBattle(2503)->robot->name,
        };
        // The failure message gives the place in texts, counted from 0: text 20 is pos1 of the
        // name row and text 22 the name of stage 2503. The check is for emptiness, not for the
        // wording.
        for (std::size_t index = 0; index < texts.size(); ++index) {
            EXPECT_FALSE(texts[index].empty()) << language << ", text " << index;
        }
    }
}

TEST_F(SampleTablesTest, DamagedTablesCostOnlyThemselvesAtStartUp) {
    // The tables are put whole and then replaced one by one. The range-based for keeps the
    // returned list alive for the whole loop.
    for (const std::string& loader : putSampleTables()) {
        // A copy, since putBytes() below replaces the content held under the same loader.
        std::vector<std::uint8_t> truncated = *source().content(loader);
        // Keeps the first half, rounded down: 1001 bytes become 500. The loader still has content,
        // which is another case than a table that is not there.
        truncated.resize(truncated.size() / 2);
        source().putBytes(loader, std::move(truncated));
    }
    LogCapture log;
    // A damaged table must not stop the start-up. Its reader is registered all the same, so the
    // readers added after it still find it and do not throw.
    ASSERT_NO_THROW(registerTables());

    // One error for each table, so the links that now lead nowhere add no errors of their own.
    EXPECT_EQ(log.count(LogLevel::Error), 67u);
    EXPECT_EQ(find<vexar::VexarConfig>()->getVexar(101), nullptr);
    EXPECT_EQ(find<vexar::PilotConfig>()->defaultPilot(), nullptr);
    // Without a word list nothing is filtered, so the word the intact table rejects passes here.
    EXPECT_TRUE(find<vexar::WordFilterConfig>()->check("idiot"));
    // A table that could not be read is released like the others.
    EXPECT_EQ(source().released().size(), 67u);
}

TEST_F(SampleTablesTest, AReaderRegisteredBeforeATableItUsesFailsTheStartUp) {
    // ItemConfig alone is not enough for either reader below. A missing reader is treated more
    // strictly than missing data: add itself throws here, while PayConfig without its table is
    // still added and stays empty.
    add<vexar::ItemConfig>();
    EXPECT_THROW(add<vexar::VexarConfig>(), platform::ContainerError);
    EXPECT_THROW(add<vexar::AdvanceConfig>(), platform::ContainerError);
}

} // namespace
} // namespace configtest
