// What SHOW_VIEWITEM carries to the item preview: the item or fragment to show, the caption of
// its middle button (BTNNAME_OK when empty) and what that button does. The caption is only drawn:
// the action decides, since captions of different keys may read alike (every text is empty in the
// Chinese editions).
#pragma once

#include "models/vo/CrispVO.h"
#include "models/vo/ItemBaseVO.h"

#include <memory>
#include <string>
#include <variant>

namespace vexar {

struct ViewItemParam {
    // Close: the button only closes the preview. Get: it leads to where the item is obtained.
    // Exchange: it asks to exchange for the thing and raises the exchange request on OK.
    enum class Action { Close, Get, Exchange };

    std::variant<std::shared_ptr<ItemBaseVO>, std::shared_ptr<CrispVO>> item;
    std::string btnmiddle;
    Action action = Action::Close;
};

} // namespace vexar
