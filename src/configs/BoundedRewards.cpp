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

namespace vexar {
namespace {

constexpr std::int32_t LAST_VEXAR_ID = 1000;
constexpr std::int32_t LAST_PILOT_ID = 2000;
constexpr std::int32_t LAST_EQUIP_ID = 3000;
constexpr std::int32_t LAST_ITEM_ID = 4000;
constexpr std::int32_t FIRST_FRAGMENT_ID = 6001;
constexpr std::int32_t LAST_FRAGMENT_ID = 6999;

template <typename Record>
std::shared_ptr<GiftItemVO> reward(std::int32_t type, std::int32_t count, std::shared_ptr<Record> record) {
    if (!record) {
        return nullptr;
    }
    auto made = std::make_shared<GiftItemVO>();
    made->type = type;
    made->count = count;
    made->item = std::move(record);
    return made;
}

} // namespace

std::vector<std::shared_ptr<GiftItemVO>> BoundedRewards::read(std::string_view list) const {
    GiftGroupVO group;
    RewardList::appendGifts(group, list, RewardList::Mode::CountOptional,
                            [this](const RewardList::Entry& entry) { return resolve(entry); });
    return std::move(group.vecGift);
}

std::shared_ptr<GiftItemVO> BoundedRewards::resolve(const RewardList::Entry& entry) const {
    const std::int32_t id = entry.id;
    if (id <= 0) {
        // 0 is an empty piece; no table holds a negative id.
        return nullptr;
    }
    if (id <= LAST_VEXAR_ID) {
        return reward(EnumGiftType::VEXAR, entry.count, m_tables.vexars.getVexar(static_cast<std::uint32_t>(id)));
    }
    if (id <= LAST_PILOT_ID) {
        return reward(EnumGiftType::PILOT, entry.count, m_tables.pilots.getPilotByID(id));
    }
    if (id <= LAST_EQUIP_ID) {
        return reward(EnumGiftType::EQUIP, entry.count, m_tables.equips.getEquipByID(id));
    }
    if (m_bounds == Bounds::ItemsFromThreeThousand) {
        return reward(EnumGiftType::ITEM, entry.count, m_tables.items.getItemByID(id));
    }
    if (id <= LAST_ITEM_ID) {
        return reward(EnumGiftType::ITEM, entry.count, m_tables.items.getItemByID(id));
    }
    if (id >= FIRST_FRAGMENT_ID && id <= LAST_FRAGMENT_ID && m_tables.crisps) {
        const auto fragment = m_tables.crisps->getCrispByID(static_cast<std::uint32_t>(id));
        if (!fragment) {
            return nullptr;
        }
        // A copy, so that two rows rewarding one fragment keep their own counts.
        auto copy = std::make_shared<CrispVO>(*fragment);
        copy->count = entry.count;
        return reward(EnumGiftType::CRISP, entry.count, std::move(copy));
    }
    return nullptr;
}

} // namespace vexar
