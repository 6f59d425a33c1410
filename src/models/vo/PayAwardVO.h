// One row of the top-up reward table: a tier of one kind of top-up reward and its gift id.
// NOTE: the rewards and time windows of a tier come with the activities.
#pragma once

#include <cstdint>

namespace vexar {

class PayAwardVO {
public:
    // An EnumPayAwardType value.
    std::int32_t type = 0;
    // The gift id, as claimed and as listed in SelfModel's gift-id lists.
    std::int32_t id = 0;
    // The tier's amount in diamonds.
    std::int32_t money = 0;
};

} // namespace vexar
