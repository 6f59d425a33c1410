/*
 * Loads one record per level into a vector and answers two questions from it: the record at a
 * clamped position, and the level that an experience total reaches. The row's place in the vector,
 * not its stored level field, decides the answers, so the rows must be read in level order.
 */
#include "configs/VexarExpConfig.h"

#include "configs/TableRow.h"
#include "models/vo/VexarExpVO.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <array>

namespace vexar {
namespace {

// The columns of qualities 1 to 5.
constexpr std::array<AttributeName, VexarExpVO::QUALITY_COUNT> kQualityColumns = {"C", "B", "A", "S", "SS"};

} // namespace

VexarExpConfig::VexarExpConfig() : ConfigReader("VexarExpConfig") {}

void VexarExpConfig::load() {
    readKeyedRows(LOADER, "vexarExp", "lv", [&](const TableRow& row) {
        auto level = std::make_shared<VexarExpVO>();
        level->level = row.int32("lv");
        for (std::size_t column = 0; column < kQualityColumns.size(); ++column) {
            level->vecExp[column] = row.int32(kQualityColumns[column]);
        }
        m_rows.push_back(std::move(level));
    });
}

std::shared_ptr<VexarExpVO> VexarExpConfig::getMaxExp(std::int32_t position) const {
    if (m_rows.empty()) {
        return nullptr;
    }
    // The empty table is handled first because last would be -1 there, and std::clamp needs a
    // lower bound no greater than the upper one.
    const std::int64_t last = static_cast<std::int64_t>(m_rows.size()) - 1;
    return m_rows[static_cast<std::size_t>(std::clamp<std::int64_t>(position, 0, last))];
}

std::int32_t VexarExpConfig::getMaxLevel(std::int32_t exp, std::int32_t quality) const {
    if (quality < 1 || quality > static_cast<std::int32_t>(VexarExpVO::QUALITY_COUNT)) {
        platform::logWarning("VexarExpConfig::getMaxLevel: quality " + std::to_string(quality) +
                             " has no experience column");
        return 0;
    }
    const auto column = static_cast<std::size_t>(quality - 1);
    // The scan starts at the second row, so a filled table gives at least level 1. With thresholds
    // 0, 100 and 300, a total of 100 stops at position 2 and returns 2.
    for (std::size_t position = 1; position < m_rows.size(); ++position) {
        if (m_rows[position]->vecExp[column] > exp) {
            return static_cast<std::int32_t>(position);
        }
    }
    return static_cast<std::int32_t>(m_rows.size());
}

} // namespace vexar
