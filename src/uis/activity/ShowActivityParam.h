// What the activity window opens on: the entry to select (the first by default) and, when the
// window is a link of a chain of windows, the next link, loaded once the window is open.
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class LoadGroupVO;

struct ShowActivityParam {
    std::shared_ptr<LoadGroupVO> group;
    std::int32_t idx = 0;
};

} // namespace vexar
