// The talent requests that name a pilot and one of its talents (upgrading, copying into a book),
// and what SHOW_TALENTUPGRADE carries to the upgrade window: the pilot (0 for a book of the bag),
// the item rows of the talent and of its next level, and the knowledge the upgrade costs.
#pragma once

#include "models/vo/ItemBaseVO.h"

#include <cstdint>
#include <memory>

namespace vexar {

struct TalentOperParam {
    std::int32_t pilot = 0;
    std::int32_t talent = 0;
};

struct TalentUpgradeParam {
    std::int32_t pilot = 0;
    std::shared_ptr<ItemBaseVO> talent;
    std::shared_ptr<ItemBaseVO> nextTalent;
    std::int32_t cost = 0;
};

} // namespace vexar
