// What the absorb tab asks the server for: the mech that absorbs and the mechs it absorbs, in the
// order of the tab's slots.
#pragma once

#include <memory>
#include <vector>

namespace vexar {

class VexarVO;

class AbsorbRequestVO {
public:
    std::shared_ptr<VexarVO> target;
    std::vector<std::shared_ptr<VexarVO>> vecVexar;
};

} // namespace vexar
