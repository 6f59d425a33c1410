/*
 * Builds a record from each "error" row that readKeyedRows hands over, with its id and its text in
 * the edition's language, and files it by id, so getErrorByID merely looks in the dictionary.
 */
#include "configs/ErrorConfig.h"

#include "configs/TableRow.h"
#include "models/vo/ErrorVO.h"

namespace vexar {

ErrorConfig::ErrorConfig() : ConfigReader("ErrorConfig") {}

void ErrorConfig::load() {
    const OwnedAttributeName textAttribute(localisedAttribute("txt"));
    readKeyedRows(LOADER, "error", "id", [&](const TableRow& row) {
        auto error = std::make_shared<ErrorVO>();
        error->id = row.int32("id");
        error->text = row.text(textAttribute);
        fileRow(m_dict, error->id, std::move(error));
    });
}

std::shared_ptr<ErrorVO> ErrorConfig::getErrorByID(std::int32_t code) const {
    return lookup(m_dict, code);
}

} // namespace vexar
