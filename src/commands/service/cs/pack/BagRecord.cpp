/*
 * Turns one wire stack into an ItemVO by copying the item table's row and then laying the stack's
 * own values over it.
 */
#include "commands/service/cs/pack/BagRecord.h"

#include "configs/ItemConfig.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemVO.h"
#include "protocol/pack.pb.h"

namespace vexar {

std::shared_ptr<ItemVO> bagRecord(const ItemConfig& items, const protocol::msgItem& stack) {
    const auto row = items.getItemByID(stack.nitemid());
    auto record = std::make_shared<ItemVO>(row.get());
    record->count = stack.ncount();
    // The signed wire id wraps to unsigned: −1 becomes 4294967295.
    record->dbID = static_cast<std::uint32_t>(stack.nitemdbid());
    return record;
}

} // namespace vexar
