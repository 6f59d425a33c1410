// The talent list's requests: SHOW_ALLTALENT names the mode (learning into a free position or
// changing the talent src), the pilot and the talent to change; the list keeps a record of its
// own (AllTalentData) with the talent books of the bag, into which it writes the picked book's
// id. The mode is an action code: every book's button shows the mode's caption, but the caption
// never decides what a pick does.
#pragma once

#include "models/vo/ItemVO.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

enum class TalentListMode { Learn, Change };

struct ShowAllTalentParam {
    TalentListMode type = TalentListMode::Learn;
    std::int32_t pilot = 0;
    // The talent to be replaced; changing only.
    std::int32_t src = 0;
};

struct AllTalentData {
    std::vector<std::shared_ptr<ItemVO>> vec;
    TalentListMode type = TalentListMode::Learn;
    std::int32_t pilot = 0;
    std::int32_t src = 0;
    // The picked book's item id: the talent to learn or to change to.
    std::int32_t id = 0;
};

} // namespace vexar
