// An item group: a fixed bundle of mechs and items offered as one exchange item.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class ItemVO;
class VexarVO;

class ItemGroupVO {
public:
    std::int32_t id = 0;
    // The same text in every language.
    std::string txt;
    // Each with its level set from the group; an entry whose table row is missing carries only
    // the level.
    std::vector<std::shared_ptr<ItemVO>> itemVec;
    std::vector<std::shared_ptr<VexarVO>> vexarVec;
};

} // namespace vexar
