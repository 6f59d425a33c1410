/*
 * Maps mech ids to pilot ids, walking the document's rows itself and filing those that
 * keepsKeyedRow accepts.
 */
#include "configs/PilotBattleShowConfig.h"

#include "configs/TableRow.h"

namespace vexar {

PilotBattleShowConfig::PilotBattleShowConfig() : ConfigReader("PilotBattleShowConfig") {}

void PilotBattleShowConfig::load() {
    const auto document = openTable(LOADER);
    // Without a document the map stays empty and getPilot answers NO_PILOT for any mech.
    if (!document) {
        return;
    }
    parsedRow(document->document_element()).forEachChild("pilotBattleShow", [this](const TableRow& row) {
        if (keepsKeyedRow(row, "vexarID")) {
            fileRow(m_dict, row.int32("vexarID"), row.int32("pilotID"));
        }
    });
}

std::int32_t PilotBattleShowConfig::getPilot(std::int32_t vexarId) const {
    const auto found = m_dict.find(vexarId);
    return found == m_dict.end() ? NO_PILOT : found->second;
}

} // namespace vexar
