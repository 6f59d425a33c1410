/*
 * Turns each "attr" row it is handed into a record of type, localised name and the raw
 * percentOrNumber value, filed under the type. Lookups give out that shared record, so a change
 * made through one holder shows to the others.
 */
#include "configs/ExAttrConfig.h"

#include "configs/TableRow.h"
#include "models/vo/ExAttrBaseVO.h"

namespace vexar {

ExAttrConfig::ExAttrConfig() : ConfigReader("ExAttrConfig") {}

void ExAttrConfig::load() {
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    readKeyedRows(LOADER, "attr", "type", [&](const TableRow& row) {
        auto kind = std::make_shared<ExAttrBaseVO>();
        kind->type = row.int32("type");
        kind->name = row.text(nameAttribute);
        kind->percentOrNumber = row.int32("percentOrNumber");
        fileRow(m_dict, kind->type, std::move(kind));
    });
}

std::shared_ptr<ExAttrBaseVO> ExAttrConfig::getExAttrByType(std::int32_t type) const {
    return lookup(m_dict, type);
}

} // namespace vexar
