/*
 * Turns reward entries into gift items by comparing the id with ascending upper bounds, so the
 * first bound that holds decides the table. read parses a list and passes its entries to resolve,
 * which uses this reader's own bounds; commonDrop is a separate static path over the shared
 * ItemIdRange partition.
 */
#include "configs/BoundedRewards.h"

#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumGiftType.h"
#include "models/vo/CrispVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemIdRange.h"

namespace vexar {
namespace {

constexpr std::int32_t LAST_VEXAR_ID = 1000;
constexpr std::int32_t LAST_PILOT_ID = 2000;
constexpr std::int32_t LAST_EQUIP_ID = 3000;
constexpr std::int32_t LAST_ITEM_ID = 4000;
constexpr std::int32_t FIRST_FRAGMENT_ID = 6001;
constexpr std::int32_t LAST_FRAGMENT_ID = 6999;

} // namespace

std::shared_ptr<GiftItemVO> BoundedRewards::commonDrop(const Tables& tables, std::int32_t id, std::int32_t count) {
    if (id < ItemIdRange::PILOT_FIRST) {
        // Ids below 1 also land in this branch and are not looked up: cast to unsigned, -1 would
        // become 4294967295.
        const auto mech = id > 0 ? tables.vexars.getVexar(static_cast<std::uint32_t>(id)) : nullptr;
        return GiftItemVO::of(EnumGiftType::VEXAR, mech, count);
    }
    if (id <= ItemIdRange::PILOT_LAST) {
        return GiftItemVO::of(EnumGiftType::PILOT, tables.pilots.getPilotByID(id), count);
    }
    if (id <= ItemIdRange::EQUIP_LAST) {
        return GiftItemVO::of(EnumGiftType::EQUIP, tables.equips.getEquipByID(id), count);
    }
    if (id <= ItemIdRange::ITEM_LAST) {
        return GiftItemVO::of(EnumGiftType::ITEM, tables.items.getItemByID(id), count);
    }
    // Everything above the item range counts as a fragment, and gives null when the caller
    // supplied no fragment table.
    return tables.crisps
               ? GiftItemVO::of(EnumGiftType::CRISP, tables.crisps->getCrispByID(static_cast<std::uint32_t>(id)), count)
               : nullptr;
}

std::vector<std::shared_ptr<GiftItemVO>> BoundedRewards::read(std::string_view list) const {
    GiftGroupVO group;
    RewardList::appendGifts(group, list, RewardList::Mode::CountOptional,
                            [this](const RewardList::Entry& entry) { return resolve(entry); });
    // The group only serves to collect the entries; its vector is moved out.
    return std::move(group.vecGift);
}

std::shared_ptr<GiftItemVO> BoundedRewards::resolve(const RewardList::Entry& entry) const {
    const std::int32_t id = entry.id;
    if (id <= 0) {
        // 0 is an empty piece; no table holds a negative id.
        return nullptr;
    }
    if (id <= LAST_VEXAR_ID) {
        return GiftItemVO::of(EnumGiftType::VEXAR, m_tables.vexars.getVexar(static_cast<std::uint32_t>(id)), entry.count);
    }
    if (id <= LAST_PILOT_ID) {
        return GiftItemVO::of(EnumGiftType::PILOT, m_tables.pilots.getPilotByID(id), entry.count);
    }
    if (id <= LAST_EQUIP_ID) {
        return GiftItemVO::of(EnumGiftType::EQUIP, m_tables.equips.getEquipByID(id), entry.count);
    }
    // This test has to stand before the item and fragment bounds: under it 6500 is an item, while
    // under the other bounds 6500 is a fragment.
    if (m_bounds == Bounds::ItemsFromThreeThousand) {
        return GiftItemVO::of(EnumGiftType::ITEM, m_tables.items.getItemByID(id), entry.count);
    }
    if (id <= LAST_ITEM_ID) {
        return GiftItemVO::of(EnumGiftType::ITEM, m_tables.items.getItemByID(id), entry.count);
    }
    // 4500 is past the item bound and lies below 6001, so it falls through to null, as 7000 does.
    if (id >= FIRST_FRAGMENT_ID && id <= LAST_FRAGMENT_ID && m_tables.crisps) {
        const auto fragment = m_tables.crisps->getCrispByID(static_cast<std::uint32_t>(id));
        if (!fragment) {
            return nullptr;
        }
        // A copy, so that two rows rewarding one fragment keep their own counts.
        auto copy = std::make_shared<CrispVO>(*fragment);
        // The copy and the gift item both carry the entry's count.
        copy->count = entry.count;
        return GiftItemVO::of(EnumGiftType::CRISP, copy, entry.count);
    }
    return nullptr;
}

} // namespace vexar
