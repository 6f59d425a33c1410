/*
 * Maps member counts to levels and answers for exact counts.
 */
#include "configs/EmbattleConfig.h"

#include "configs/TableRow.h"

namespace vexar {

EmbattleConfig::EmbattleConfig() : ConfigReader("EmbattleConfig") {}

void EmbattleConfig::load() {
    readKeyedRows(LOADER, "embattle", "num",
                  [&](const TableRow& row) { fileRow(dict, row.int32("num"), row.int32("level")); });
}

std::optional<std::int32_t> EmbattleConfig::levelFor(std::int32_t count) const {
    // There is no fallback to a neighbouring row: with rows for 3 and 5, a count of 4 gives
    // nothing.
    const auto found = dict.find(count);
    if (found == dict.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace vexar
