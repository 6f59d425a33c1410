// What a tap on a troop position does, in the main and the help troop alike: a filled position
// opens the mech preview of its pair, an empty one the mech picker that fills it.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class PlayerVO;
class VexarWithPilotVO;

void openTroopPosition(platform::EventDispatcher& dispatcher, const std::shared_ptr<PlayerVO>& player,
                       const std::shared_ptr<VexarWithPilotVO>& pair, std::int32_t slot, std::int32_t troopid);

} // namespace vexar
