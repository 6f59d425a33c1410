// What an upgrade of a charge asks for: the mech's dbid and the position, the fragments consumed
// (one record per item with the pieces picked, in the order of their first picks) and the mechs
// consumed, in pick order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class ItemVO;
class VexarVO;

struct ChargeLevelUpVO {
    std::uint32_t dbid = 0;
    std::int32_t pos = 0;
    std::vector<std::shared_ptr<ItemVO>> items;
    std::vector<std::shared_ptr<VexarVO>> vexars;
};

} // namespace vexar
