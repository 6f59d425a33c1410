// An item held, offered or given: the configuration plus a count and, for a held stack, its
// database id. The bag keeps one record per stack.
#pragma once

#include "models/vo/ItemBaseVO.h"

#include <cstdint>

namespace vexar {

class ItemVO : public ItemBaseVO {
public:
    // Copies the configuration's fields except its second value, param2, which stays 0.
    explicit ItemVO(const ItemBaseVO* config = nullptr);

    std::int32_t count = 0;
    std::uint32_t dbID = 0;
    // No table or message fills the prices; they stay 0.
    std::int32_t price = 0;
    std::int32_t oldprice = 0;
};

} // namespace vexar
