// A fate: the combo bonus a mech gets together with a pilot, an equipment piece or other mechs.
// The fate table hangs each fate on the configuration records of the mechs it names; the stat
// model decides whether it is active.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class EquipBaseVO;
class ExAttrVO;
class PilotBaseVO;
class VexarBaseVO;

class FateVO {
public:
    static constexpr std::int32_t TYPE_PILOT_OR_EQUIP = 1;
    static constexpr std::int32_t TYPE_VEXARS = 2;

    std::int32_t id = 0;
    std::int32_t type = 0;
    // The extra-attribute code of the bonus; below 100 a share, from 100 a flat amount.
    std::int32_t buffType = 0;
    // A copy of the extra-attribute kind of buffType (an empty one when the kind is unknown); its
    // own param stays 0.
    std::shared_ptr<ExAttrVO> exAttr;
    // The amount.
    std::int32_t param = 0;
    std::shared_ptr<PilotBaseVO> pilot;
    // The mechs named, in the reverse order of the table. Each of them lists this fate in its
    // vecGroup: the two point at each other, and FateConfig cuts this side when it goes.
    std::vector<std::shared_ptr<VexarBaseVO>> vecVexar;
    std::shared_ptr<EquipBaseVO> equip;
};

} // namespace vexar
