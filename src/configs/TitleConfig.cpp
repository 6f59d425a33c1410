/*
 * Reads the titles into a map by id and a list in table order, which share the same records. Each
 * title that gives a mech is linked to that mech's record while its row is read, so the mech table
 * has to be injected before load() runs. The queries by honour and by mech walk the map, and so
 * see ascending ids whatever the table's order.
 */
#include "configs/TitleConfig.h"

#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "models/vo/TitleVO.h"
#include "platform/container/Injector.h"

namespace vexar {

TitleConfig::TitleConfig() : ConfigReader("TitleConfig") {}

void TitleConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
}

void TitleConfig::load() {
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    readKeyedRows(LOADER, "title", "id", [&](const TableRow& row) {
        auto title = std::make_shared<TitleVO>();
        title->id = row.int32("id");
        title->name = row.text(nameAttribute);
        title->needHonor = row.int32("needHonor");
        title->salary = row.int32("salary");
        // An id of 0 means the title gives no mech. An id the mech table does not know yields null
        // as well, and getTitles() then treats the title as giving none.
        if (const std::uint32_t vexar = row.uint32("giveVexar"); vexar != 0) {
            title->availableVexar = m_vexarConfig->getVexar(vexar);
        }
        title->cost = row.int32("costMoney");
        title->buff = row.int32("buff");
        title->buyNum = row.int32("buyNum");
        title->tax = row.int32("tax");
        fileListedRow(m_dict, m_vecTitles, title->id, title);
    });
}

std::shared_ptr<TitleVO> TitleConfig::getTitle(std::int32_t id) const {
    return lookup(m_dict, id);
}

// The walk stops at the first title out of reach, so it counts on needHonor rising with the id.
// With needs of 0, 100 and 300, an honour of 150 gives the second title and exactly 300 the third.
std::shared_ptr<TitleVO> TitleConfig::getTitleByHonor(std::int32_t honor) const {
    std::shared_ptr<TitleVO> reached;
    for (const auto& [id, title] : m_dict) {
        if (title->needHonor > honor) {
            break;
        }
        reached = title;
    }
    return reached;
}

TitleConfig::TitleList TitleConfig::getTitles(bool onlyGivingVexar) const {
    TitleList titles;
    for (const auto& [id, title] : m_dict) {
        if (!onlyGivingVexar || title->availableVexar) {
            titles.push_back(title);
        }
    }
    return titles;
}

} // namespace vexar
