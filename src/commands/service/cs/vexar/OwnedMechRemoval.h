// The removal of a mech from the player's state after the server took it (selling): its pair
// record leaves the pair list and the troop positions, the mech leaves the mech and gold-egg
// lists, and the pieces it wore lose their link to it and join the free pieces. The selling
// commands remove through here, so that one removal serves every feature that takes mechs away.
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class SelfModel;
class VexarVO;

// The removed mech, or nothing when the player holds no mech of that database id (nothing changes).
std::shared_ptr<VexarVO> removeOwnedMech(SelfModel& self, std::uint32_t dbid);

} // namespace vexar
