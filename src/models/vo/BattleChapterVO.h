// One chapter of a campaign family as the player sees it, derived by BattleModel from every
// stage of the table and the player's stages.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class BattleChapterVO {
public:
    // needLevel_ of the kind (1 to 3); null for another kind.
    std::int32_t* needLevel(std::int32_t type) {
        switch (type) {
        case 1:
            return &needLevel_1;
        case 2:
            return &needLevel_2;
        case 3:
            return &needLevel_3;
        default:
            return nullptr;
        }
    }

    std::int32_t id = 0;
    std::string chapterName;
    // How many kinds, counted from normal, have a star on every stage: 0 to 3.
    std::int32_t state = 3;
    // The same count where a stage counts only at three stars.
    std::int32_t sanxing = 3;
    // Some stage of the chapter is open and passed.
    bool bPassOne = false;
    std::int32_t needLevel_1 = 0;
    std::int32_t needLevel_2 = 0;
    std::int32_t needLevel_3 = 0;
};

} // namespace vexar
