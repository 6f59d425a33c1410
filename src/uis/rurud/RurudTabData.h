// What the mech detail window hands the tab on show: the player and the shown mech by its record,
// so a tab never names the mech by a place in a list the client re-sorts.
#pragma once

#include <memory>

namespace vexar {

class PlayerVO;
class VexarVO;

struct RurudTabData {
    std::shared_ptr<PlayerVO> player;
    std::shared_ptr<VexarVO> vexar;
};

} // namespace vexar
