/*
 * Builds the list of exchange offers: each row's id picks a table by range, the record found there
 * becomes the thing offered, and the cost item and number are added. The other tables are injected
 * first and have to be loaded before this one, since load asks them for records straight away. The
 * finished offers stay in row order, and the lookup by id searches them in that order.
 */
#include "configs/ExchangeVexConfig.h"

#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/ItemGroupConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "models/vo/ExchangeVexarVO.h"
#include "platform/container/Injector.h"

#include <algorithm>

namespace vexar {
namespace {

// A record the lookup found, or monostate for none.
template <typename Record> ExchangeVexarVO::Thing found(std::shared_ptr<Record> record) {
    // Turns a null pointer into monostate, so that "nothing found" is an alternative of its own
    // and not a null pointer under a record type.
    if (!record) {
        return std::monostate{};
    }
    return record;
}

} // namespace

ExchangeVexConfig::ExchangeVexConfig() : ConfigReader("ExchangeVexConfig") {}

void ExchangeVexConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
    injector.inject(m_groupConfig);
    injector.inject(m_crispConfig);
}

void ExchangeVexConfig::load() {
    readKeyedRows(LOADER, "item", "id", [&](const TableRow& row) {
        auto offer = std::make_shared<ExchangeVexarVO>();
        const std::int32_t id = row.int32("id");
        // The tests run upwards, so each branch needs just its upper bound: 1000 is still a mech,
        // 1001 a pilot, 2500 an equipment piece and 6001 a fragment.
        if (id <= LAST_VEXAR_ID) {
            // A negative id also lands here; without the test the cast would make -1 into
            // 4294967295.
            offer->item = found(id >= 0 ? m_vexarConfig->getVexar(static_cast<std::uint32_t>(id)) : nullptr);
        } else if (id <= LAST_PILOT_ID) {
            offer->item = found(m_pilotConfig->getPilotByID(id));
        } else if (id <= LAST_EQUIP_ID) {
            offer->item = found(m_equipConfig->getEquipByID(id));
        } else if (id <= LAST_ITEM_ID) {
            offer->item = found(m_itemConfig->getItemByID(id));
        } else if (id <= LAST_GROUP_ID) {
            offer->item = found(m_groupConfig->getGroupByID(id));
        } else {
            offer->item = found(m_crispConfig->getCrispByID(static_cast<std::uint32_t>(id)));
        }
        offer->costItem = m_itemConfig->getItemByID(row.int32("costItemId"));
        offer->costNum = row.int32("costNum");
        // An offer whose thing was not found is listed all the same.
        m_vec.push_back(std::move(offer));
    });
}

std::shared_ptr<ExchangeVexarVO> ExchangeVexConfig::getExchangeByVexarID(std::int32_t id) const {
    // hasItem comes first, so an offer without a thing is passed over before its id is asked for.
    const auto offer = std::find_if(m_vec.begin(), m_vec.end(),
                                    [id](const auto& entry) { return entry->hasItem() && entry->itemId() == id; });
    return offer != m_vec.end() ? *offer : nullptr;
}

} // namespace vexar
