/*
 * Builds the guild shop's list by replacing each row's item id with the record it names in one of
 * five other tables. injectTables has to run first, and those tables have to be filled by then,
 * because load resolves the goods at once and does not come back to them.
 */
#include "configs/GuildShopConfig.h"

#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "platform/container/Injector.h"

#include <set>

namespace vexar {
GuildShopConfig::GuildShopConfig() : ConfigReader("GuildShopConfig") {}

void GuildShopConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_itemConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_crispConfig);
}

void GuildShopConfig::load() {
    std::set<std::int32_t> ids;
    readKeyedRows(LOADER, "item", "id", [&](const TableRow& row) {
        auto entry = std::make_shared<HonorShopBaseVO>();
        entry->id = row.int32("id");
        // A repeated id is only noted: its entry still joins vecShop, but getEntry stops at the
        // first one and never returns it.
        if (!ids.insert(entry->id).second) {
            noteRepeatedListedId(entry->id);
        }
        entry->item = goodsOf(row.int32("itemid"));
        // The price in contribution goes into costHonor because the record type is shared with the
        // honour shop.
        entry->costHonor = row.int32("costDonation");
        entry->dailyTime = row.int32("dailyTime");
        entry->totalTime = row.int32("totalTime");
        entry->number = row.int32("number");
        entry->level = row.int32("needGuildLv");
        vecShop.push_back(std::move(entry));
    });
}

std::shared_ptr<HonorShopBaseVO> GuildShopConfig::getEntry(std::int32_t id) const {
    for (const auto& entry : vecShop) {
        if (entry && entry->id == id) {
            return entry;
        }
    }
    return nullptr;
}

HonorShopGoods GuildShopConfig::goodsOf(std::int32_t itemid) const {
    // The tests run upwards and each relies on the ones before: 1000 is a mech, 1001 a pilot, 3000
    // equipment, 3001 an item, 6000 a fragment and 7000 an item again. Negative ids give empty
    // goods before the unsigned cast could turn them into huge ones.
    if (itemid <= LAST_VEXAR_ID) {
        return itemid < 0 ? HonorShopGoods{} : shopGoods(m_vexarConfig->getVexar(static_cast<std::uint32_t>(itemid)));
    }
    if (itemid <= LAST_PILOT_ID) {
        return shopGoods(m_pilotConfig->getPilotByID(itemid));
    }
    if (itemid <= LAST_EQUIP_ID) {
        return shopGoods(m_equipConfig->getEquipByID(itemid));
    }
    if (itemid >= FIRST_CRISP_ID && itemid < END_CRISP_ID) {
        return shopGoods(m_crispConfig->getCrispByID(static_cast<std::uint32_t>(itemid)));
    }
    return shopGoods(m_itemConfig->getItemByID(itemid));
}

} // namespace vexar
