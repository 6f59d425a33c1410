// What SHOW_VIEWPILOT carries to the pilot preview: the database id of the mech concerned (0 for
// none), the pilot, and either one middle button or a left and a right one. Each button has its
// caption and the action its press takes, so that the action never depends on the caption's
// text; a button without an action only closes the preview.
#pragma once

#include "models/vo/PilotVO.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

struct ViewPilotParam {
    enum class Action {
        // Closes the preview.
        None,
        // Dismisses the pilot, after the checks and the confirmation.
        Fire,
        // Opens the pilot list in change mode for the mech.
        ChangeList,
        // Opens the pilot's wash pane.
        Study,
        // Puts the pilot into the mech.
        Compose,
        // Asks to confirm exchanging bag items for the pilot.
        Exchange,
    };

    std::int32_t ms = 0;
    std::shared_ptr<PilotVO> pilot;
    std::string middle;
    Action middleAction = Action::None;
    // Both or neither: with a left caption the preview shows left and right instead of middle.
    std::string left = {};
    Action leftAction = Action::None;
    std::string right = {};
    Action rightAction = Action::None;
};

} // namespace vexar
