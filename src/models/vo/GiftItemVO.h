// One reward: its kind, how many, and the record of what is given. Filled by the reward lists of
// the tables and by the award answers; shown by the gift viewer and the activity panels.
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

class GiftItemVO {
public:
    // Nothing for a currency. An award answer may put an owned record (VexarVO, PilotVO, EquipVO,
    // ItemVO) here; it is held as its configuration kind, whose fields are all readers use.
    using Item =
        std::variant<std::monostate, std::shared_ptr<VexarBaseVO>, std::shared_ptr<PilotBaseVO>,
                     std::shared_ptr<EquipBaseVO>, std::shared_ptr<ItemBaseVO>, std::shared_ptr<CrispVO>>;

    // A reward of the record, or null when the tables have no record.
    template <typename Record>
    static std::shared_ptr<GiftItemVO> of(std::int32_t type, const std::shared_ptr<Record>& record, std::int32_t count) {
        if (!record) {
            return nullptr;
        }
        auto reward = std::make_shared<GiftItemVO>();
        reward->type = type;
        reward->count = count;
        reward->item = record;
        return reward;
    }

    // The record when it is of kind T, else nothing.
    template <typename T> std::shared_ptr<T> itemAs() const {
        const auto* held = std::get_if<std::shared_ptr<T>>(&item);
        return held ? *held : nullptr;
    }

    // An EnumGiftType value.
    std::int32_t type = 0;
    // How many; the amount for a currency.
    std::int32_t count = 0;
    Item item;
};

} // namespace vexar
