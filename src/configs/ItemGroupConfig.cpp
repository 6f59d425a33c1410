/*
 * Builds each group by walking its "item" children and adding the mech or item record each id
 * names, together with its level. Both source tables are injected before load and must be filled
 * by then, because the group receives records, not ids.
 */
#include "configs/ItemGroupConfig.h"

#include "configs/ItemConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemGroupVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Injector.h"

namespace vexar {

ItemGroupConfig::ItemGroupConfig() : ConfigReader("ItemGroupConfig") {}

void ItemGroupConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_itemConfig);
    injector.inject(m_vexarConfig);
}

void ItemGroupConfig::load() {
    readKeyedRows(LOADER, "group", "id", [&](const TableRow& row) {
        auto group = std::make_shared<ItemGroupVO>();
        group->id = row.int32("id");
        group->txt = row.text("txt");
        row.forEachChild("item", [&](const TableRow& entry) {
            const std::int32_t id = entry.int32("id");
            const std::int32_t level = entry.int32("param");
            // The limit itself counts as an item: 999 goes to the mech table and 1000 to the item
            // table, unlike in the shops.
            if (id < FIRST_ITEM_ID) {
                group->addVexar(m_vexarConfig->getVexar(static_cast<std::uint32_t>(id)), level);
            } else {
                // An id the item table lacks reaches addItem as null, along with its level.
                group->addItem(m_itemConfig->getItemByID(id), level);
            }
        });
        fileRow(m_dict, group->id, std::move(group));
    });
}

std::shared_ptr<ItemGroupVO> ItemGroupConfig::getGroupByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
