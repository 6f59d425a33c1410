// What SHOW_ALLEQUIP carries to the equipment list: the kind shown ("-1" keeps the tab shown),
// whether the tab bar is open, the caption of its cards' action button, the mech the pieces are
// for (none from the city) and what the action does. The action, never the caption, chooses the
// behaviour and whether the button shows: captions may be empty or alike in some languages.
#pragma once

#include "models/vo/VexarVO.h"

#include <memory>
#include <string>

namespace vexar {

struct ShowAllEquipParam {
    enum class Action { None, Strengthen, Equip };

    std::string type;
    bool all = false;
    std::string btn;
    std::shared_ptr<VexarVO> vexar;
    Action action = Action::Strengthen;
};

} // namespace vexar
