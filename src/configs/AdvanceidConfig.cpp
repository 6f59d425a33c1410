/*
 * Loads the bonus rows into a dictionary by id, from which getAdvanceByID answers.
 */
#include "configs/AdvanceidConfig.h"

#include "configs/TableRow.h"
#include "models/vo/AdvanceidVO.h"

namespace vexar {

AdvanceidConfig::AdvanceidConfig() : ConfigReader("AdvanceidConfig") {}

void AdvanceidConfig::load() {
    // The two attribute names depend on the language alone, so they are built once before the rows
    // are read and not again for each row.
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    const OwnedAttributeName textAttribute(localisedAttribute("txt"));
    readKeyedRows(LOADER, "advance", "id", [&](const TableRow& row) {
        auto bonus = std::make_shared<AdvanceidVO>();
        bonus->id = row.int32("id");
        bonus->type = row.int32("type");
        bonus->param = row.int32("param");
        bonus->name = row.text(nameAttribute);
        bonus->txt = row.text(textAttribute);
        bonus->percentOrNum = row.int32("percentOrNum");
        // A positive number opens the bonus; 0 or less leaves it closed.
        bonus->bOpen = row.int32("open") > 0;
        fileRow(m_dict, bonus->id, std::move(bonus));
    });
}

std::shared_ptr<AdvanceidVO> AdvanceidConfig::getAdvanceByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
