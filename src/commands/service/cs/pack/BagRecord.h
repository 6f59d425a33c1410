// The bag's record of one stack on the wire: the item table's row of the stack's item copied,
// then the stack's count and its own id. Both bag pushes build their records this way.
#pragma once

#include <memory>

namespace protocol {
class msgItem;
}

namespace vexar {

class ItemConfig;
class ItemVO;

// An item the table has no row of gives a record without id, name or type.
std::shared_ptr<ItemVO> bagRecord(const ItemConfig& items, const protocol::msgItem& stack);

} // namespace vexar
