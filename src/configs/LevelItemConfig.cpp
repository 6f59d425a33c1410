/*
 * Loads the level gifts and resolves their reward lists into records of the item, equipment, mech
 * and pilot tables, which must be injected and filled first. Each gift is held both in a list, for
 * table order, and in a map, for lookup by id. From a loaded gift, giftGroupOf makes a flat reward
 * group, and badgeGifts reduces the list to ids and required levels.
 */
#include "configs/LevelItemConfig.h"

#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "enums/EnumGiftType.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/LevelItemVO.h"
#include "models/vo/RewardList.h"
#include "platform/container/Injector.h"
#include "platform/num/Number.h"

namespace vexar {
namespace {

constexpr std::int32_t LAST_VEXAR_ID = 1000;
constexpr std::int32_t LAST_PILOT_ID = 2000;

std::int32_t whole(std::string_view text) { return platform::num::toInt32(platform::num::parseInt(text, 10)); }

} // namespace

LevelItemConfig::LevelItemConfig() : ConfigReader("LevelItemConfig") {}

void LevelItemConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
}

void LevelItemConfig::load() {
    const OwnedAttributeName txtAttribute(localisedAttribute("txt"));
    readKeyedRows(LOADER, "item", "id", [&](const TableRow& row) {
        auto gift = std::make_shared<LevelItemVO>();
        gift->id = row.int32("id");
        gift->gold = row.int32("gold");
        gift->silver = row.int32("silver");
        gift->needUserLv = row.int32("needUserLv");
        gift->txt = std::string(row.text(txtAttribute));
        readRewards(*gift, row.text("item"));
        // Copies the pointer instead of moving it, as the next line still needs it; list and map
        // share one record.
        vec.push_back(gift);
        fileRow(m_dict, gift->id, gift);
    });
}

// Every "id,count" pair is tried against the item and the equipment tables and, by its id, as a
// mech (to 1000) or a pilot (1001 to 2000); a later mech or pilot replaces an earlier one.
void LevelItemConfig::readRewards(LevelItemVO& gift, std::string_view list) const {
    forEachPiece(list, '|', [&](std::string_view pair) {
        // Skips pieces such as "5" or "5,1,2". It also guarantees that the comma searched for
        // below exists.
        if (pieceCount(pair, ',') != 2) {
            return;
        }
        const auto comma = pair.find(',');
        const std::int32_t id = whole(pair.substr(0, comma));
        const std::int32_t count = whole(pair.substr(comma + 1));
        // An empty result means there is nothing to add, so an id unknown to a table leaves no
        // trace in the list.
        if (auto item = GiftItemVO::of(EnumGiftType::ITEM, m_itemConfig->getItemByID(id), count)) {
            gift.item.push_back(std::move(item));
        }
        if (auto equip = GiftItemVO::of(EnumGiftType::EQUIP, m_equipConfig->getEquipByID(id), count)) {
            gift.item.push_back(std::move(equip));
        }
        // For "1500,2" the item and equipment tables are tried first, then the pilot table, as
        // 1500 lies above 1000 and not above 2000. The count of 2 is not kept for a pilot or a
        // mech. Ids above 2000 can only be items or equipment.
        if (id <= LAST_VEXAR_ID) {
            // Assigns only when a record is found, so an unknown id does not wipe out a mech set
            // by an earlier pair.
            if (auto mech = m_vexarConfig->getVexar(static_cast<std::uint32_t>(id))) {
                gift.vexar = std::move(mech);
            }
        } else if (id <= LAST_PILOT_ID) {
            if (auto pilot = m_pilotConfig->getPilotByID(id)) {
                gift.pilot = std::move(pilot);
            }
        }
    });
}

std::shared_ptr<GiftGroupVO> LevelItemConfig::giftGroupOf(const LevelItemVO& gift) {
    auto group = std::make_shared<GiftGroupVO>();
    group->id = gift.id;
    // The order of these steps is the order of the rewards in the group: amounts, mech, pilot,
    // then items and equipment in list order.
    RewardList::appendAmounts(*group, gift.gold, gift.silver, 0);
    // The count is fixed at 1, since the gift stores just the mech's record; the pilot is treated
    // alike.
    if (auto mech = GiftItemVO::of(EnumGiftType::VEXAR, gift.vexar, 1)) {
        group->vecGift.push_back(std::move(mech));
    }
    if (auto pilot = GiftItemVO::of(EnumGiftType::PILOT, gift.pilot, 1)) {
        group->vecGift.push_back(std::move(pilot));
    }
    // Copies the entries, leaving the gift intact so that it can be turned into a group again.
    group->vecGift.insert(group->vecGift.end(), gift.item.begin(), gift.item.end());
    return group;
}

std::vector<CityBadges::LevelGift> LevelItemConfig::badgeGifts() const {
    std::vector<CityBadges::LevelGift> gifts;
    // Walks the list rather than the map, so the result follows table order and has one entry per
    // row.
    for (const auto& gift : vec) {
        if (gift) {
            gifts.push_back({gift->id, gift->needUserLv});
        }
    }
    return gifts;
}

std::shared_ptr<LevelItemVO> LevelItemConfig::getLevelItemByID(std::int32_t id) const { return lookup(m_dict, id); }

} // namespace vexar
