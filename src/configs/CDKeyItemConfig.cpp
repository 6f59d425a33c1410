/*
 * Loads the reward rows by id, giving each row's item list to a BoundedRewards reader that looks
 * the records up in the four injected tables.
 */
#include "configs/CDKeyItemConfig.h"

#include "configs/BoundedRewards.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "models/vo/CDKeyItemVO.h"
#include "platform/container/Injector.h"

namespace vexar {

CDKeyItemConfig::CDKeyItemConfig() : ConfigReader("CDKeyItemConfig") {}

void CDKeyItemConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
}

void CDKeyItemConfig::load() {
    // The reader holds references to the four tables, so all must be injected before load runs.
    // The fragment table is left out: with these bounds ids above 3000 are resolved as items
    // before fragments are considered.
    const BoundedRewards rewards(BoundedRewards::Bounds::ItemsFromThreeThousand,
                                 {*m_vexarConfig, *m_pilotConfig, *m_equipConfig, *m_itemConfig});
    const OwnedAttributeName txtAttribute(localisedAttribute("txt"));
    readKeyedRows(LOADER, "item", "id", [&](const TableRow& row) {
        auto reward = std::make_shared<CDKeyItemVO>();
        reward->id = row.int32("id");
        reward->gold = row.int32("gold");
        reward->silver = row.int32("silver");
        reward->txt = std::string(row.text(txtAttribute));
        reward->url = std::string(row.text("url"));
        // For example, "5,1|3001,20" asks for one of mech 5 and twenty of item 3001.
        reward->vecItem = rewards.read(row.text("item"));
        fileRow(m_dict, reward->id, std::move(reward));
    });
}

std::shared_ptr<CDKeyItemVO> CDKeyItemConfig::getCDKeyItemByID(std::int32_t id) const { return lookup(m_dict, id); }

} // namespace vexar
