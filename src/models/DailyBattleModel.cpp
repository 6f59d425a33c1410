/*
 * Builds one record per battle row and files it by id in m_dict, where getBattleByID finds it. The
 * counters in dailyBattleData have a life of their own: quitGame clears them and leaves the table
 * alone, so no second load is needed for the next account.
 */
#include "models/DailyBattleModel.h"

#include "configs/TableRow.h"
#include "global/GlobalConfig.h"
#include "models/vo/DailyBattleDataVO.h"
#include "models/vo/DailyBattleVO.h"

#include <string>

namespace vexar {
namespace {

// Only the Chinese editions read a battle's name; the others name the kind instead.
std::string nameOf(const TableRow& row) {
    const std::string& language = GlobalConfig::g_language;
    if (language == "cn_s") {
        return std::string(row.text("name"));
    }
    if (language == "cn_t") {
        return std::string(row.text("twName"));
    }
    return {};
}

} // namespace

DailyBattleModel::DailyBattleModel() : ConfigReader("DailyBattleModel") {}

void DailyBattleModel::load() {
    readRows(LOADER, "battle", [this](const TableRow& row) {
        auto battle = std::make_shared<DailyBattleVO>();
        battle->id = row.int32("id");
        battle->name = nameOf(row);
        battle->type = row.int32("type");
        battle->level = row.int32("level");
        battle->time = row.int32("time");
        battle->day = std::string(row.text("day"));
        battle->cdtime = row.int32("cdtime");
        battle->addSilver = row.int32("addSilver");
        battle->addSee = row.int32("addSee");
        battle->tech = row.int32("tech");
        battle->title = row.int32("title");
        fileRow(m_dict, battle->id, std::move(battle));
    });
}

void DailyBattleModel::quitGame() {
    // Only this model's references are dropped; a counter record that someone else still holds
    // lives on, but is no longer the one found here.
    dailyBattleData.fill(nullptr);
}

std::shared_ptr<DailyBattleVO> DailyBattleModel::getBattleByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
