// What the chapter window opens on: the family index chosen on the family window, or, when the
// window is a link of a chain of windows, the next link (the family then follows from the stage
// last played). Without either, the first family.
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class LoadGroupVO;

struct ShowBattleChapterParam {
    std::int32_t familyID = 0;
    std::shared_ptr<LoadGroupVO> chain;
};

} // namespace vexar
