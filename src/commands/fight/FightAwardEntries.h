// Builds the award entries a win window lists from a fight's dropped items: mech, equipment,
// item and fragment records with their icons. Each fight kind that awards names the id ranges
// it gives; an id outside them, or without its table row, gives no entry.
#pragma once

#include "models/vo/FightResultVO.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace protocol {
class msgFallItem;
}

namespace platform {
class Injector;
}

namespace vexar {

class CrispConfig;
class EquipConfig;
class ItemConfig;
class VexarConfig;

class FightAwardEntries {
public:
    // Inclusive id ranges of each kind; mechs run from 1.
    struct Ranges {
        std::int32_t mechLast;
        std::int32_t equipFirst;
        std::int32_t equipLast;
        std::int32_t itemFirst;
        std::int32_t itemLast;
        std::int32_t crispFirst;
        std::int32_t crispLast;
    };

    void inject(platform::Injector& injector);

    std::optional<FightAwardEntry> entry(const protocol::msgFallItem& item, const Ranges& ranges) const;
    // The entries of the dropped items in their order, those without one left out.
    template <typename Items> std::vector<FightAwardEntry> entries(const Items& items, const Ranges& ranges) const {
        std::vector<FightAwardEntry> listed;
        for (const auto& item : items) {
            if (auto found = entry(item, ranges)) {
                listed.push_back(std::move(*found));
            }
        }
        return listed;
    }

private:
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<CrispConfig> m_crispConfig;
};

} // namespace vexar
