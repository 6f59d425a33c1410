/*
 * Loads the name parts of one language into m_rows and joins randomly drawn ones into a name.
 */
#include "configs/NameConfig.h"

#include "configs/TableRow.h"
#include "global/GlobalFunction.h"
#include "global/GlobalVar.h"
#include "models/vo/NameVO.h"
#include "platform/log/Log.h"

#include <cmath>

namespace vexar {

NameConfig::NameConfig() : ConfigReader("NameConfig") {}

void NameConfig::load() {
    // The attribute names depend on the language, not on the row, so they are built once before
    // the rows are read.
    const OwnedAttributeName first(localisedAttribute("pos1"));
    const OwnedAttributeName second(localisedAttribute("pos2"));
    const OwnedAttributeName third(localisedAttribute("pos3"));
    readRows(LOADER, "pay", [&](const TableRow& row) {
        auto name = std::make_shared<NameVO>();
        name->pos1 = row.text(first);
        name->pos2 = row.text(second);
        name->pos3 = row.text(third);
        m_rows.push_back(std::move(name));
    });
}

std::string NameConfig::getRandamName() const {
    if (m_rows.empty()) {
        platform::logWarning("NameConfig: the name table has no row, so no name can be offered");
        return {};
    }
    const std::string third = GlobalVar::auditWholeName(drawRow().pos3);
    const std::string& first = drawRow().pos1;
    const std::string& second = drawRow().pos2;
    return first + second + third;
}

const NameVO& NameConfig::drawRow() const {
    // Needs at least one row, which getRandamName checks first, since size() - 1 would wrap on an
    // empty list. With 4 rows, last is 3: a draw of 0.1 gives floor(0.8) = 0, and 0.5 gives
    // floor(2.0) = 2.
    const double last = static_cast<double>(m_rows.size() - 1);
    const auto index = static_cast<std::size_t>(std::floor(last * GlobalFunction::random() + 0.5));
    return *m_rows[std::min(index, m_rows.size() - 1)];
}

} // namespace vexar
