// One row of the top-up reward table: a tier of one kind of top-up reward, its gift id, its
// amount, its time window and its rewards. Owned by PayawardConfig; callers only read it.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

namespace vexar {

class GiftGroupVO;

class PayAwardVO {
public:
    // An EnumPayAwardType value.
    std::int32_t type = 0;
    // The gift id, as claimed and as listed in SelfModel's gift-id lists.
    std::int32_t id = 0;
    // The tier's amount in diamonds.
    std::int32_t money = 0;
    // The time window in milliseconds since 1970 (UTC); NaN for the first-top-up gift and the
    // total tiers. PayawardConfig keeps them in the zone of the edition (see its header).
    double begintime = std::numeric_limits<double>::quiet_NaN();
    double overtime = std::numeric_limits<double>::quiet_NaN();
    // Only vecGift is filled.
    std::shared_ptr<GiftGroupVO> giftGroup;

    // The window's texts as wall-clock times read as UTC, before the edition's zone is applied.
    double beginWallMs = std::numeric_limits<double>::quiet_NaN();
    double overWallMs = std::numeric_limits<double>::quiet_NaN();
};

} // namespace vexar
