/*
 * Reads the goods variant of a market row: yields the goods' own id whichever table they come
 * from, and the item record on which the VIP pack test rests.
 */
#include "models/vo/ShopVO.h"

#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"

#include <type_traits>

namespace vexar {
namespace {

// The item type of the VIP gift packs.
constexpr std::int32_t TYPE_VIP_PACK = 12;

} // namespace

std::optional<std::int32_t> ShopVO::goodsId() const {
    return std::visit(
        [](const auto& record) -> std::optional<std::int32_t> {
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>) {
                return std::nullopt;
            } else {
                // An alternative can be chosen and still hold a null pointer, so hasGoods() may be
                // true while this returns nothing.
                if (!record) {
                    return std::nullopt;
                }
                return static_cast<std::int32_t>(record->id);
            }
        },
        item);
}

std::shared_ptr<ItemBaseVO> ShopVO::goodsItem() const {
    const auto* record = std::get_if<std::shared_ptr<ItemBaseVO>>(&item);
    return record ? *record : nullptr;
}

bool ShopVO::isVipPack() const {
    const auto record = goodsItem();
    return record && record->type == TYPE_VIP_PACK;
}

} // namespace vexar
