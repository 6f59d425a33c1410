/*
 * Fills a map of shared mine records from one table and answers lookups by id from it.
 */
#include "configs/MineConfig.h"

#include "configs/TableRow.h"

namespace vexar {

MineConfig::MineConfig() : ConfigReader("MineConfig") {}

std::shared_ptr<const MineBaseVO> MineConfig::getMineByID(std::int32_t id) const {
    // IdMap::find gives a pointer to the stored value, null when the id is absent, so there is no
    // end iterator to compare with.
    const auto* found = m_dict.find(id);
    return found ? *found : nullptr;
}

void MineConfig::load() {
    readKeyedRows(LOADER, "mine", "id", [&](const TableRow& row) {
        auto mine = std::make_shared<MineBaseVO>();
        mine->id = row.int32("id");
        mine->type1 = row.int32("type1");
        // A row with type2 1 and type3 3 gives a record with type2 3 and type3 1.
        mine->type2 = row.int32("type3");
        mine->type3 = row.int32("type2");
        mine->maxTime = row.int32("cdtime");
        mine->goldParam = row.real("goldparam");
        mine->silverParam = row.real("silverparam");
        mine->yueliParam = row.real("seeparam");
        fileRow(m_dict, mine->id, std::move(mine));
    });
}

} // namespace vexar
