// One entry of a shop table (honour shop, guild shop): what one exchange gives, what it costs and
// how often it may be made.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>

namespace vexar {

class CrispVO;
class EquipBaseVO;
class ItemBaseVO;
class PilotBaseVO;
class VexarBaseVO;

// The table record of what an entry gives; empty when the tables have no record of its id.
using HonorShopGoods =
    std::variant<std::monostate, std::shared_ptr<VexarBaseVO>, std::shared_ptr<PilotBaseVO>,
                 std::shared_ptr<EquipBaseVO>, std::shared_ptr<ItemBaseVO>, std::shared_ptr<CrispVO>>;

// A table's record as goods; a null record stays empty rather than an empty pointer of its kind.
template <typename Record> HonorShopGoods shopGoods(std::shared_ptr<Record> record) {
    if (!record) {
        return std::monostate{};
    }
    return record;
}

class HonorShopBaseVO {
public:
    // The entry's id, sent to buy it and carried by its buy count.
    std::int32_t id = 0;
    HonorShopGoods item;
    std::int32_t costHonor = 0;
    // Exchanges allowed per day, for an entry with a daily limit.
    std::int32_t dailyTime = 0;
    // Exchanges allowed in total; 0 for an entry with a daily limit.
    std::int32_t totalTime = 0;
    // How many of the goods one exchange gives.
    std::int32_t number = 0;
    // The guild shop building level from which the entry can be bought.
    std::int32_t level = 0;

    bool hasGoods() const { return !std::holds_alternative<std::monostate>(item); }
};

} // namespace vexar
