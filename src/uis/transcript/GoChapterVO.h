// A choice of the chapter window: the stage kind (1 normal, 2 elite, 3 legend) and the chapter
// that the stage map is to show.
#pragma once

#include <cstdint>

namespace vexar {

class GoChapterVO {
public:
    std::int32_t type = 0;
    std::int32_t chapterID = 0;
};

} // namespace vexar
