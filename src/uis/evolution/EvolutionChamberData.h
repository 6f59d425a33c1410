// What the evolution chamber hands to each of its panes: the player model itself, the VIP levels
// that open the better training modes, the stock of the transformer item, the server time (the
// training and smelting panes refresh it), the mech experience table and the pane to select.
// One record per opening, shared by every pane.
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class ItemVO;
class SelfModel;
class VexarExpConfig;

struct EvolutionChamberData {
    std::shared_ptr<SelfModel> self;
    std::int32_t middle = 0;
    std::int32_t high = 0;
    std::int32_t top = 0;
    // Null when none is held.
    std::shared_ptr<ItemVO> item;
    // Server seconds.
    double time = 0;
    std::shared_ptr<VexarExpConfig> expConf;
    std::int32_t tabIndex = 0;
};

} // namespace vexar
