/*
 * Reads the gift steps in row order, turning each row's amounts and reward list into one gift
 * group, and finds the step that a VIP level is entitled to. The search stops at the first row
 * that asks too much, so it depends on the rows being sorted by required level. The injected
 * tables are needed while the rows are read, not during the search.
 */
#include "configs/VipsignConfig.h"

#include "configs/BoundedRewards.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/RewardList.h"
#include "models/vo/VipsignVO.h"
#include "platform/container/Injector.h"
#include "platform/num/Number.h"

namespace vexar {
namespace {

std::int32_t whole(std::string_view text) { return platform::num::toInt32(platform::num::parseInt(text, 10)); }

} // namespace

VipsignConfig::VipsignConfig() : ConfigReader("VipsignConfig") {}

void VipsignConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
    injector.inject(m_crispConfig);
}

void VipsignConfig::load() {
    readKeyedRows(LOADER, "vipSign", "id", [&](const TableRow& row) {
        auto step = std::make_shared<VipsignVO>();
        step->id = row.int32("id");
        step->needVipLv = row.int32("needVipLv");
        // The step's id is reused as the id of its gift group.
        step->giftGroup = readRewards(step->id, row.int32("gold"), row.int32("silver"), row.text("item"));
        vec.push_back(step);
    });
}

std::shared_ptr<GiftGroupVO> VipsignConfig::readRewards(std::int32_t id, std::int32_t gold, std::int32_t silver,
                                                        std::string_view list) const {
    auto group = std::make_shared<GiftGroupVO>();
    group->id = id;
    // Gold and silver are appended before the listed rewards, so they come first in the group.
    RewardList::appendAmounts(*group, gold, silver, 0);
    const BoundedRewards::Tables tables{*m_vexarConfig, *m_pilotConfig, *m_equipConfig, *m_itemConfig,
                                        m_crispConfig.get()};
    forEachPiece(list, '|', [&](std::string_view pair) {
        // Checking for two pieces first means the comma searched for below is there. The pair
        // "2001,5" splits into id 2001 and count 5, while "2001" alone is skipped and the pairs
        // after it are still read.
        if (pieceCount(pair, ',') != 2) {
            return;
        }
        const auto comma = pair.find(',');
        if (auto reward = BoundedRewards::commonDrop(tables, whole(pair.substr(0, comma)), whole(pair.substr(comma + 1)))) {
            group->vecGift.push_back(std::move(reward));
        }
    });
    return group;
}

std::shared_ptr<VipsignVO> VipsignConfig::getVipsignByVIPLevel(std::int32_t vipLevel) const {
    std::shared_ptr<VipsignVO> current;
    for (const auto& step : vec) {
        // With required levels 1, 3 and 6, VIP level 4 passes the first two steps, stops at the
        // third and returns the second.
        if (!step || step->needVipLv > vipLevel) {
            break;
        }
        current = step;
    }
    return current;
}

} // namespace vexar
