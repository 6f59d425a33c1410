/*
 * Reads the advance table into one dictionary per quality, each keyed by advance level, and
 * answers lookups from them. For each row load builds a record, lets readMaterials turn the cost
 * text into items, and files the record at quality minus one; getAdvanceByLv repeats the same
 * quality test and offset. Costs are resolved through the item table during the read, so
 * injectTables has to run before load.
 */
#include "configs/AdvanceConfig.h"

#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/TableRow.h"
#include "models/vo/AdvanceVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemIdRange.h"
#include "models/vo/ItemVO.h"
#include "models/vo/RewardList.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"

namespace vexar {
namespace {

// Guards the index quality - 1 into m_dicts: a quality of 0 would otherwise become a huge
// std::size_t.
bool isQuality(std::int32_t quality) {
    return quality >= 1 && quality <= AdvanceConfig::QUALITY_COUNT;
}

} // namespace

AdvanceConfig::AdvanceConfig() : ConfigReader("AdvanceConfig") {}

void AdvanceConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
}

void AdvanceConfig::load() {
    readKeyedRows(LOADER, "advance", "lv", [&](const TableRow& row) {
        auto advance = std::make_shared<AdvanceVO>();
        advance->lv = row.int32("lv");
        advance->needLv = row.int32("needLv");
        // The table holds the rate in ten-thousandths, so 2500 becomes 0.25.
        advance->developRate = row.real("developRate") / 10000;
        readMaterials(*advance, row.text("cost"));
        advance->costVexar = row.int32("costVexar");
        advance->costSilver = row.int32("costSilver");
        advance->quality = row.int32("quality");
        // Only the row at fault is dropped; the return leaves the lambda, not load.
        if (!isQuality(advance->quality)) {
            platform::logWarning("table \"advanceconf\": the step to advance level " +
                                 std::to_string(advance->lv) + " has quality " +
                                 std::to_string(advance->quality) + ", not 1 to 5; skipped");
            return;
        }
        fileRow(m_dicts[static_cast<std::size_t>(advance->quality - 1)], advance->lv, std::move(advance));
    });
}

void AdvanceConfig::readMaterials(AdvanceVO& advance, std::string_view cost) const {
    for (const RewardList::Entry& entry : RewardList::parse(cost, RewardList::Mode::CountOptional)) {
        // Entries with lower ids are left out of vecMaterial, so the list can be shorter than the
        // cost text.
        if (entry.id < ItemIdRange::ITEM_FIRST) {
            continue;
        }
        // Each entry gets an ItemVO of its own, so the count set on it belongs to this cost alone.
        auto material = std::make_shared<ItemVO>(m_itemConfig->getItemByID(entry.id).get());
        material->count = entry.count;
        advance.vecMaterial.push_back(std::move(material));
    }
}

// A quality outside the range gives nullptr before the array is touched; quality 3 reads
// m_dicts[2].
std::shared_ptr<AdvanceVO> AdvanceConfig::getAdvanceByLv(std::int32_t quality, std::int32_t level) const {
    if (!isQuality(quality)) {
        return nullptr;
    }
    return lookup(m_dicts[static_cast<std::size_t>(quality - 1)], level);
}

} // namespace vexar
