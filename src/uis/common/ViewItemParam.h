// What SHOW_VIEWITEM carries when the item preview's middle button has a caption of its own: the
// item or fragment to show and that caption. A plain item record (std::shared_ptr<ItemBaseVO>)
// may be raised instead; its preview then reads BTNNAME_OK.
#pragma once

#include "models/vo/CrispVO.h"
#include "models/vo/ItemBaseVO.h"

#include <memory>
#include <string>
#include <variant>

namespace vexar {

struct ViewItemParam {
    std::variant<std::shared_ptr<ItemBaseVO>, std::shared_ptr<CrispVO>> item;
    std::string btnmiddle;
};

} // namespace vexar
