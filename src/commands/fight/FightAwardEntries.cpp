/*
 * Sorts a dropped item by its id into one of four kinds, fetches the row from that kind's config
 * and turns it into an entry with name, count, icon address, icon name and source record. The
 * kinds are tried in a fixed order and the first range that matches decides, even when its row is
 * missing. The caller's ranges steer it all, and inject must have run before the first lookup.
 */
#include "commands/fight/FightAwardEntries.h"

#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/VexarConfig.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Injector.h"
#include "protocol/common.pb.h"
#include "uis/common/IconProxy.h"

#include <string>

namespace vexar {
namespace {

// Shared by mechs and fragments. The name is a separate argument because a fragment shows its own
// name with the icon of its mech.
FightAwardEntry mechEntry(const std::shared_ptr<VexarBaseVO>& mech, std::string name, std::int32_t count) {
    FightAwardEntry entry;
    entry.name = std::move(name);
    entry.count = count;
    entry.url = mech->urlSmallIcon;
    entry.ldname = IconProxy::vexarSmallIconName(*mech);
    entry.source = mech;
    return entry;
}

// Both ends count. A range whose first is above its last, such as 1 to 0, matches no id and so
// switches a kind off.
bool within(std::int32_t id, std::int32_t first, std::int32_t last) {
    return id >= first && id <= last;
}

} // namespace

void FightAwardEntries::inject(platform::Injector& injector) {
    injector.inject(m_itemConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_vexarConfig);
    injector.inject(m_crispConfig);
}

std::optional<FightAwardEntry> FightAwardEntries::entry(const protocol::msgFallItem& item,
                                                        const Ranges& ranges) const {
    const std::int32_t id = item.nitemid();
    const std::int32_t count = item.nnum();
    // Has no lower bound, so zero and negative ids also end here and give no entry; the check on
    // id comes before the cast, which would turn -1 into a huge unsigned number. With mechLast at
    // 0 no mech is given.
    if (id <= ranges.mechLast) {
        const auto mech = id > 0 ? m_vexarConfig->getVexar(static_cast<std::uint32_t>(id)) : nullptr;
        return mech ? std::optional(mechEntry(mech, mech->name, count)) : std::nullopt;
    }
    if (within(id, ranges.equipFirst, ranges.equipLast)) {
        const auto equip = m_equipConfig->getEquipByID(id);
        if (!equip) {
            return std::nullopt;
        }
        // The braces fill the fields by position, so a change in the field order of
        // FightAwardEntry must be followed here and in the item branch. A piece of type 3 with id
        // 1205 gets the icon name EquipIcon_3_1205.
        return FightAwardEntry{equip->name, count, equip->url,
                               "EquipIcon_" + std::to_string(equip->type) + "_" + std::to_string(equip->id), equip,
                               std::nullopt};
    }
    if (within(id, ranges.itemFirst, ranges.itemLast)) {
        const auto itemRow = m_itemConfig->getItemByID(id);
        if (!itemRow) {
            return std::nullopt;
        }
        return FightAwardEntry{itemRow->name, count, itemRow->url, "Item" + std::to_string(itemRow->id), itemRow,
                               std::nullopt};
    }
    if (within(id, ranges.crispFirst, ranges.crispLast)) {
        const auto crisp = m_crispConfig->getCrispByID(static_cast<std::uint32_t>(id));
        // The icon comes from the mech, so a fragment row without one gives no entry.
        if (!crisp || !crisp->vexar) {
            return std::nullopt;
        }
        FightAwardEntry entry = mechEntry(crisp->vexar, crisp->name, count);
        // Replaces the mech that mechEntry stored, so the entry's source is the fragment itself
        // while the icon stays the mech's.
        entry.source = crisp;
        entry.bCrisp = true;
        return entry;
    }
    return std::nullopt;
}

} // namespace vexar
