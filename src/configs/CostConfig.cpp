/*
 * Files price rows in a map under their text id and answers lookups from it.
 */
#include "configs/CostConfig.h"

#include "configs/TableRow.h"
#include "models/vo/CostVO.h"

namespace vexar {

CostConfig::CostConfig() : ConfigReader("CostConfig") {}

void CostConfig::load() {
    readTextKeyedRows(LOADER, "cost", "id", [&](const TableRow& row) {
        auto cost = std::make_shared<CostVO>();
        cost->id = row.text("id");
        cost->type = row.int32("type");
        cost->count = row.int32("count");
        fileRow(m_dict, cost->id, std::move(cost));
    });
}

// The map's std::less<> compares string views directly, so no temporary string is built.
std::shared_ptr<CostVO> CostConfig::getCostByID(std::string_view id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
