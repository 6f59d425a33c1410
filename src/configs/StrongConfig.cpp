/*
 * Loads base prices by level and magnifiers by kind and quality, then multiplies the two in
 * getCostSilver. load fills both tables and tracks the highest level seen, which getCostSilver
 * uses to stop early. The lookups are ordered so that a missing level gives 0 before kind and
 * quality are checked.
 */
#include "configs/StrongConfig.h"

#include "configs/TableRow.h"
#include "models/vo/StrongVO.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace vexar {

StrongConfig::StrongConfig() : ConfigReader("StrongConfig") {}

void StrongConfig::load() {
    readKeyedRows(LOADER, "strong", "lv", [&](const TableRow& row) {
        auto level = std::make_shared<StrongVO>();
        level->lv = row.int32("lv");
        level->costSilver = row.int32("costSilver");
        // Taken before level is moved into the map on the next step.
        m_lastLevel = std::max(m_lastLevel, level->lv);
        fileRow(m_levels, level->lv, std::move(level));
    });
    loadMagnifiers();
}

void StrongConfig::loadMagnifiers() {
    readRows(MAG_LOADER, "mag", [&](const TableRow& row) {
        const std::int32_t kind = row.int32("type");
        // The kind becomes an array index below, so one out of range has to be dropped here.
        if (kind < EnumEquip::WEAPON || kind > EnumEquip::ENERGY) {
            platform::logWarning("StrongConfig: magnifiers of kind " + std::to_string(kind) +
                                 ", outside 0 to 4; left out");
            return;
        }
        std::vector<std::int32_t> magnifiers;
        forEachPiece(row.text("qualityDic"), ',', [&](std::string_view entry) {
            if (magnifiers.size() < QUALITY_COUNT) {
                magnifiers.push_back(TableRow::toInt32(entry));
            }
        });
        // Shorter lists are padded with 0, which makes the price of those qualities 0; entries
        // past the fifth were not stored.
        magnifiers.resize(QUALITY_COUNT, 0);
        m_magnifiers[static_cast<std::size_t>(kind)] = std::move(magnifiers);
    });
}

double StrongConfig::getCostSilver(std::int32_t level, std::int32_t kind, std::int32_t quality) const {
    if (level >= m_lastLevel) {
        return 0;
    }
    // level is below m_lastLevel here, so adding 1 cannot overflow.
    const auto row = m_levels.find(level + 1);
    if (row == m_levels.end()) {
        return 0;
    }
    if (kind < EnumEquip::WEAPON || kind > EnumEquip::ENERGY) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const auto& magnifiers = m_magnifiers[static_cast<std::size_t>(kind)];
    // A kind without a row has an empty list, so every quality ends here.
    if (quality < 1 || static_cast<std::size_t>(quality) > magnifiers.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Quality counts from 1 and the list from 0: with "1,2,3,4,5", quality 3 and a base of 200
    // give 200 * 3 = 600. The product is formed in double, so it cannot overflow 32 bits.
    return static_cast<double>(row->second->costSilver) * magnifiers[static_cast<std::size_t>(quality - 1)];
}

} // namespace vexar
