/*
 * Builds the campaign from one document: load takes the rows in turn, readStage turns a row into a
 * stage with its robot opponent and awards, and file enters it by id and, if its kind and chapter
 * qualify, into the chapter lists. Mech, equipment, item and fragment records come from the four
 * injected tables during loading, so these must be filled first. Afterwards the lookups only read.
 */
#include "configs/BattleConfig.h"

#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "global/GlobalConfig.h"
#include "models/vo/BattleBaseVO.h"
#include "models/vo/ItemIdRange.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

// The robot's units start every fight at this HP.
constexpr std::int32_t kRobotHP = 1000;
constexpr std::int32_t kFirstChapter = 1;
constexpr std::int32_t kLastChapter = 25;
constexpr std::int32_t kCrispFirst = 6001;
constexpr std::int32_t kCrispLast = 6999;
// Awards use this item limit and not ItemIdRange::ITEM_LAST.
constexpr std::int32_t kItemLast = 4000;
constexpr std::string_view kEmDash = "\u2014";

// In store-review mode a chapter title keeps only what stands before its first em dash.
std::string reviewChapterName(std::string_view title) {
    // Without an em dash find gives npos, and substr then keeps the whole title.
    return std::string(title.substr(0, title.find(kEmDash)));
}

std::string reviewStageName(std::uint32_t id) {
    return (GlobalConfig::g_language == "cn_t" ? "關卡" : "关卡") + std::to_string(id);
}

} // namespace

// Owns the attribute names for the duration of one load; readStage and readRobot borrow it, and
// both use name.
struct BattleConfig::TextAttributes {
    const OwnedAttributeName name{localisedAttribute("name")};
    const OwnedAttributeName chapterName{localisedAttribute("chapterName")};
    const OwnedAttributeName chapterInfo{localisedAttribute("chapterinfo")};
};

BattleConfig::BattleConfig() : ConfigReader("BattleConfig") {}

void BattleConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
    injector.inject(m_crispConfig);
}

void BattleConfig::load() {
    const auto document = openTable(LOADER);
    if (!document) {
        return;
    }
    const TextAttributes texts;
    parsedRow(document->document_element()).forEachChild("battle", [&](const TableRow& row) {
        if (keepsKeyedRow(row, "id")) {
            file(readStage(row, texts));
        }
    });
}

std::shared_ptr<BattleBaseVO> BattleConfig::readStage(const TableRow& row,
                                                      const TextAttributes& texts) const {
    auto stage = std::make_shared<BattleBaseVO>();
    stage->id = row.uint32("id");
    stage->preid = row.uint32("preid");
    stage->type = row.int32("type");
    stage->level = row.int32("level");
    stage->addExp = row.int32("addexp");
    stage->addYueli = row.int32("addSee");
    stage->playerNum = row.int32("playernum");
    stage->chapterID = row.int32("chapterId");
    stage->energyCost = row.int32("energyCost");
    stage->times = row.int32("times");
    stage->background = row.int32("background");
    stage->name = row.text(texts.name);
    stage->chapterName = row.text(texts.chapterName);
    stage->chapterinfo = row.text(texts.chapterInfo);
    // Runs after the texts are read, because it shortens the title just stored. The stage's own
    // name gives way to a generic word and the id, so stage 12 becomes "关卡12" unless the language
    // is cn_t.
    if (GlobalConfig::g_bForAudit) {
        stage->chapterName = reviewChapterName(stage->chapterName);
        stage->name = reviewStageName(stage->id);
    }
    const std::string_view bossArt = row.text("url");
    // A boss is a stage with art of its own. The url is built either way, so bBoss is the test for
    // a boss.
    stage->bBoss = !bossArt.empty();
    stage->url = getUrl(joined({"res/vexar/", bossArt}));
    stage->cname = row.text("cname");
    stage->robot = readRobot(row.child("robot").child("player"), stage->level, texts);
    readAwards(row.child("awards"), *stage);
    return stage;
}

std::shared_ptr<PlayerVO> BattleConfig::readRobot(const TableRow& player, std::int32_t level,
                                                  const TextAttributes& texts) const {
    auto robot = std::make_shared<PlayerVO>();
    robot->name = player.text(texts.name);
    robot->level = level;
    player.forEachChild("vexar", [&](const TableRow& row) {
        const std::int32_t pos = row.int32("pos");
        // Position 0 is passed over without the log entry that other unusable positions get.
        if (pos == 0) {
            return;
        }
        const auto config = m_vexarConfig->getVexar(row.uint32("vexarId"));
        if (!config) {
            platform::logWarning("BattleConfig: the robot of a stage names mech " +
                                 std::string(row.text("vexarId")) + ", which the mech table lacks; skipped");
            return;
        }
        auto slot = std::make_shared<VexarWithPilotVO>();
        slot->troopID = VexarWithPilotVO::MAIN_TROOP;
        slot->pos = pos;
        // A fresh VexarVO per slot, so the level and skill level set below leave the shared table
        // record unchanged.
        slot->vexar = std::make_shared<VexarVO>(config.get());
        slot->vexar->level = level;
        slot->vexar->skillLevel = row.int32("skillLv");
        slot->currHP = kRobotHP;
        slot->maxHP = kRobotHP;
        // A mech without a skill gets a limit of 0.
        slot->maxSP = config->skill ? config->skill->maxSP : 0;
        // A position outside 1 to 9 is logged and takes no place.
        robot->placeInTroop(slot);
    });
    return robot;
}

void BattleConfig::readAwards(const TableRow& list, BattleBaseVO& stage) const {
    auto awards = std::make_shared<std::vector<BattleAward>>();
    list.forEachChild("award", [&](const TableRow& award) {
        const std::int32_t id = award.int32("id");
        // Records missing from their table are dropped here, so the awards hold no null.
        const auto append = [&awards](const auto& record) {
            if (record) {
                awards->emplace_back(record);
            }
        };
        // The ranges are tested in turn, and an id in none of them, such as 7000, gives no award.
        // Pilots have no branch.
        if (id >= ItemIdRange::VEXAR_FIRST && id <= ItemIdRange::VEXAR_LAST) {
            append(m_vexarConfig->getVexar(static_cast<std::uint32_t>(id)));
        } else if (id >= ItemIdRange::EQUIP_FIRST && id <= ItemIdRange::EQUIP_LAST) {
            append(m_equipConfig->getEquipByID(id));
        } else if (id >= ItemIdRange::ITEM_FIRST && id <= kItemLast) {
            append(m_itemConfig->getItemByID(id));
        } else if (id >= kCrispFirst && id <= kCrispLast) {
            append(m_crispConfig->getCrispByID(static_cast<std::uint32_t>(id)));
        }
    });
    // Set even when the list is empty, so awardVec is not null on a stage from this table.
    stage.awardVec = std::move(awards);
}

std::shared_ptr<BattleBaseVO> BattleConfig::getBattle(std::uint32_t id) const {
    return lookup(m_dict, id);
}

void BattleConfig::file(const std::shared_ptr<BattleBaseVO>& stage) {
    // Filed by id before the checks, so a stage rejected below can still be fetched with
    // getBattle.
    fileRow(m_dict, stage->id, stage);
    if (!BattleBaseVO::isKnownType(stage->type)) {
        platform::logWarning("BattleConfig: stage " + std::to_string(stage->id) + " has kind " +
                             std::to_string(stage->type) + "; it enters no chapter");
        return;
    }
    if (stage->chapterID < kFirstChapter || stage->chapterID > kLastChapter) {
        platform::logWarning("BattleConfig: stage " + std::to_string(stage->id) + " has chapter " +
                             std::to_string(stage->chapterID) + "; it enters no chapter");
        return;
    }
    // Kinds count from 1, the arrays from 0: kind 3 uses index 2. The kind check above must
    // therefore admit 1 to 3 only. The first stage of a chapter creates its list and a count that
    // starts at 0.
    const auto kind = static_cast<std::size_t>(stage->type - 1);
    m_vecChapter[kind][stage->chapterID].push_back(stage);
    ++m_vecChapterBattleCount[kind][stage->chapterID];
    // Rejected stages do not raise this: a stage of chapter 30 has already returned.
    m_maxChapter = std::max(m_maxChapter, stage->chapterID);
}

} // namespace vexar
