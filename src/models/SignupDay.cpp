#include "models/SignupDay.h"

#include "platform/num/Number.h"

namespace vexar {
namespace {

// (days - 61) mod 30, from 0 to 29, for a count above 60.
std::int32_t placeInCycle(std::int32_t days) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(days) - (SignupDay::LAST_DAY + 1)) % SignupDay::CYCLE);
}

} // namespace

std::int32_t SignupDay::fromLogin(std::int32_t days) {
    return days <= LAST_DAY ? days : FIRST_REPEATED_DAY + placeInCycle(days);
}

std::int32_t SignupDay::fromReply(std::int32_t days) {
    if (days <= LAST_DAY) {
        return days;
    }
    const std::int32_t place = placeInCycle(days);
    return place == 0 ? LAST_DAY + 1 : FIRST_REPEATED_DAY + place;
}

std::int32_t SignupDay::nextDay(std::int32_t day, bool signedToday) {
    if (signedToday) {
        return day == LAST_DAY + 1 ? FIRST_REPEATED_DAY : day;
    }
    // Counted on like the runtime's numbers, so no stored day can overflow.
    return day == LAST_DAY ? FIRST_REPEATED_DAY : platform::num::toInt32(day + 1.0);
}

} // namespace vexar
