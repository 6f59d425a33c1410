// The reward lists of the gift-code and new-server tables ("id,count" pieces joined by "|"): each
// table classes its ids by bounds of its own, and this reader turns an entry into its reward by
// those bounds, looking the record up in its table. An id that lies outside the bounds or that
// its table lacks gives nothing, so the row keeps its other rewards.
#pragma once

#include "models/vo/RewardList.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vexar {

class CrispConfig;
class EquipConfig;
class GiftItemVO;
class ItemConfig;
class PilotConfig;
class VexarConfig;

class BoundedRewards {
public:
    enum class Bounds {
        // Mechs to 1000, pilots to 2000, equipment to 3000, items to 4000, fragments from 6001 to
        // 6999; 4001 to 6000 and from 7000 on give nothing ("activityconf").
        ItemsAndFragments,
        // Mechs to 1000, pilots to 2000, equipment to 3000, items from 3001 on, fragments among
        // them ("cdkeyitemconf").
        ItemsFromThreeThousand,
    };

    struct Tables {
        const VexarConfig& vexars;
        const PilotConfig& pilots;
        const EquipConfig& equips;
        const ItemConfig& items;
        // Needed for ItemsAndFragments only.
        const CrispConfig* crisps = nullptr;
    };

    BoundedRewards(Bounds bounds, Tables tables) : m_bounds(bounds), m_tables(tables) {}

    // A drop of the common partition (ItemIdRange): mechs, pilots, equipment, items, and
    // fragments from 5001 up (crisps needed); null for an id below 1 or one its table lacks.
    static std::shared_ptr<GiftItemVO> commonDrop(const Tables& tables, std::int32_t id, std::int32_t count);

    // The rewards of the list in its order; an empty piece, "0" and an id of no record are skipped.
    std::vector<std::shared_ptr<GiftItemVO>> read(std::string_view list) const;
    std::shared_ptr<GiftItemVO> resolve(const RewardList::Entry& entry) const;

private:
    Bounds m_bounds;
    Tables m_tables;
};

} // namespace vexar
