/*
 * Turns each table row into a shared record filed under its level, and in the same pass derives
 * the highest level and the levels that first open certain modes. Those derived numbers are
 * complete only once load has gone through the rows; the lookups afterwards read just the map.
 */
#include "configs/VipConfig.h"

#include "configs/TableRow.h"
#include "global/GlobalFunction.h"
#include "models/vo/VipVO.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr std::int32_t kMiddleMode = 2;
constexpr std::int32_t kHighMode = 3;
constexpr std::int32_t kTopMode = 4;

// Zero in derived means that no level has been found yet. If rows 3 and 5 both match, row 3 sets
// it and row 5 changes nothing.
void takeFirst(std::int32_t& derived, bool matches, std::int32_t level) {
    if (derived == 0 && matches) {
        derived = level;
    }
}

} // namespace

VipConfig::VipConfig() : ConfigReader("VipConfig") {}

void VipConfig::load() {
    const OwnedAttributeName tipsAttribute(localisedAttribute("txt"));
    readKeyedRows(LOADER, "vip", "level", [&](const TableRow& row) {
        auto vip = std::make_shared<VipVO>();
        vip->id = row.int32("level");
        vip->pay = row.int32("pay");
        vip->trainOpen = row.int32("trainOpen");
        vip->washOpen = row.int32("washOpen");
        vip->openRecruit = row.int32("inviteNum");
        vip->tips = GlobalFunction::stringWrapTransform(row.text(tipsAttribute));
        vip->pressTime = row.int32("pressTime");
        vip->dailyBattleNoCd = row.int32("dailyBattleNoCd");
        vip->dailyBattleTimes = row.int32("dailyBattleTimes");
        vip->floorTime = row.int32("floorTime");

        // Kept apart from the record because the pointer is moved away in the call that files it
        // under this number.
        const std::int32_t level = vip->id;
        m_maxLevel = std::max(m_maxLevel, level);
        // The mode is tested for equality: if trainOpen went from 1 straight to 3, the middle
        // level would stay 0.
        takeFirst(m_middleTrainLevel, vip->trainOpen == kMiddleMode, level);
        takeFirst(m_highTrainLevel, vip->trainOpen == kHighMode, level);
        takeFirst(m_topTrainLevel, vip->trainOpen == kTopMode, level);
        takeFirst(m_middleWashLevel, vip->washOpen == kMiddleMode, level);
        takeFirst(m_highWashLevel, vip->washOpen == kHighMode, level);
        takeFirst(m_autoSignGuildWarLevel, row.int32("autosignvip") == 1, level);
        fileRow(m_dict, level, std::move(vip));
    });
}

std::shared_ptr<VipVO> VipConfig::getVIPByID(std::int32_t level) const {
    return lookup(m_dict, level);
}

std::int32_t VipConfig::findVIPByOpneRecruit(std::int32_t count) const {
    for (const auto& [level, vip] : m_dict) {
        if (vip->openRecruit == count) {
            return level;
        }
    }
    return 0;
}

} // namespace vexar
