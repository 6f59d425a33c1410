/*
 * Builds the honour shop's list, resolving each row's item id to a mech, pilot, equipment or item
 * record while the table loads. The four tables are injected first and must already be filled,
 * since an entry is not resolved again later.
 */
#include "configs/HonorShopConfig.h"

#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "models/vo/HonorShopBaseVO.h"
#include "platform/container/Injector.h"

namespace vexar {
HonorShopConfig::HonorShopConfig() : ConfigReader("HonorShopConfig") {}

void HonorShopConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
}

void HonorShopConfig::load() {
    readKeyedRows(LOADER, "item", "id", [&](const TableRow& row) {
        auto entry = std::make_shared<HonorShopBaseVO>();
        entry->id = row.int32("id");
        entry->item = goodsOf(row.int32("itemid"));
        entry->costHonor = row.int32("costHonor");
        entry->dailyTime = row.int32("dailyTime");
        entry->totalTime = row.int32("totalTime");
        entry->number = row.int32("number");
        // Entries are appended as they come, so a repeated id stays in the list twice.
        vec.push_back(std::move(entry));
    });
}

HonorShopGoods HonorShopConfig::goodsOf(std::int32_t itemid) const {
    // Each test relies on the earlier ones having returned: 1000 is a mech, 1001 a pilot and 2001
    // equipment.
    if (itemid <= LAST_VEXAR_ID) {
        // A negative id names no mech; the mech table's ids are unsigned.
        return itemid < 0 ? HonorShopGoods{}
                          : shopGoods(m_vexarConfig->getVexar(static_cast<std::uint32_t>(itemid)));
    }
    if (itemid <= LAST_PILOT_ID) {
        return shopGoods(m_pilotConfig->getPilotByID(itemid));
    }
    if (itemid <= LAST_EQUIP_ID) {
        return shopGoods(m_equipConfig->getEquipByID(itemid));
    }
    // There is no fragment range here: 6500 is looked up as an item, while the guild shop takes it
    // for a fragment.
    return shopGoods(m_itemConfig->getItemByID(itemid));
}

} // namespace vexar
