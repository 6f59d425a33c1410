/*
 * Builds the level ladder in two passes over the rows: the first counts them, which fixes the
 * highest level, and the second places each total by its "lv".
 */
#include "configs/PlayerExpConfig.h"

#include "configs/TableRow.h"
#include "platform/log/Log.h"

#include <iterator>

namespace vexar {

PlayerExpConfig::PlayerExpConfig() : ConfigReader("PlayerExpConfig") {}

void PlayerExpConfig::load() {
    readTable(LOADER, [&](const TableRow& root) {
        std::size_t levels = 0;
        root.forEachChild("userLv", [&](const TableRow&) { ++levels; });
        std::vector<std::int32_t> exp(levels, 0);
        root.forEachChild("userLv", [&](const TableRow& row) {
            const std::int32_t level = row.int32("lv");
            if (level < 1 || static_cast<std::size_t>(level) > exp.size()) {
                platform::logWarning("table \"userlvconf\": level " + std::to_string(level) +
                                     " lies outside 1 to " + std::to_string(exp.size()) + "; skipped");
                return;
            }
            // The order of the rows does not matter, and of two rows for one level the later
            // counts.
            exp[static_cast<std::size_t>(level - 1)] = row.int32("exp");
        });
        m_exp = std::move(exp);
    });
}

std::int32_t PlayerExpConfig::getMaxExp(std::int32_t level) const {
    if (!m_exp || level < 1) {
        return 0;
    }
    // With 3 rows, levels 1 and 2 read entries 0 and 1, while level 3 already gives UNREACHABLE,
    // whatever "exp" its row has.
    if (static_cast<std::size_t>(level) >= m_exp->size()) {
        return UNREACHABLE;
    }
    return (*m_exp)[static_cast<std::size_t>(level - 1)];
}

} // namespace vexar
