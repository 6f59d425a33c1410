// One of the four campaign families, with its chapters, derived by BattleModel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class BattleChapterVO;

class BattleFamilyVO {
public:
    // 0 to 3.
    std::int32_t id = 0;
    std::string name;
    // 1 when every normal stage of the family is open and passed.
    std::int32_t state = 1;
    // In chapter order: 7, 6, 5 and 7 entries.
    std::vector<std::shared_ptr<BattleChapterVO>> vecChapter;
    // The family's stages in the table, all kinds; and those of them at three stars.
    std::int32_t totalStar = 0;
    std::int32_t currStar = 0;
};

} // namespace vexar
