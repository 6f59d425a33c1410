// What SHOW_OPENITEM carries to the opening dialog: the chest and the most that may be opened at
// once (the chest's count, or fewer when its keys are fewer).
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class ItemVO;

struct OpenItemParam {
    std::shared_ptr<ItemVO> item;
    std::int32_t count = 0;
};

} // namespace vexar
