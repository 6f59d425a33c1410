// What SHOW_RURUD carries to the mech detail screen: the mech to show, by its record so that a
// re-sort of the mech list does not change which mech it is, and the pane to open ("-1" the pane
// it showed last).
#pragma once

#include <memory>
#include <string>

namespace vexar {

class VexarVO;

struct RurudParam {
    static constexpr const char* NOT_CHANGE_PANE = "-1";

    std::shared_ptr<VexarVO> vexar = nullptr;
    std::string tab = NOT_CHANGE_PANE;
};

} // namespace vexar
