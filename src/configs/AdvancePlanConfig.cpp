/*
 * Turns the table's rows into plans kept by id. The comma-separated bonus ids of a row are
 * resolved through AdvanceidConfig while loading, so that table must be filled before this one.
 */
#include "configs/AdvancePlanConfig.h"

#include "configs/AdvanceidConfig.h"
#include "configs/TableRow.h"
#include "models/vo/AdvancePlanVO.h"
#include "platform/container/Injector.h"

namespace vexar {

AdvancePlanConfig::AdvancePlanConfig() : ConfigReader("AdvancePlanConfig") {}

void AdvancePlanConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_advanceidConfig);
}

void AdvancePlanConfig::load() {
    readKeyedRows(LOADER, "advanceplan", "id", [&](const TableRow& row) {
        auto plan = std::make_shared<AdvancePlanVO>();
        plan->id = row.int32("id");
        const std::string_view levels = row.text("level");
        plan->vecAdvance.reserve(pieceCount(levels, ','));
        // Every id keeps its place, found or not, so entry i stays the bonus of level i + 1.
        forEachPiece(levels, ',', [&](std::string_view id) {
            // A list of "7,0,9" gives three entries; if the bonus table has no id 0, the second is
            // null, so readers of vecAdvance must check an entry before using it.
            plan->vecAdvance.push_back(m_advanceidConfig->getAdvanceByID(TableRow::toInt32(id)));
        });
        fileRow(m_dict, plan->id, std::move(plan));
    });
}

std::shared_ptr<AdvancePlanVO> AdvancePlanConfig::getAdvanceByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
