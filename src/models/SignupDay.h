// The sign-in day the panel works with: the day whose reward is to take, one past the last day
// taken. Days 1 to 60 each have a reward, after which days 31 to 60 come round again. The login
// and the sign-in answer turn the server's count of days into it; the day change moves it on.
#pragma once

#include <cstdint>

namespace vexar {

class SignupDay {
public:
    SignupDay() = delete;

    static constexpr std::int32_t LAST_DAY = 60;
    static constexpr std::int32_t FIRST_REPEATED_DAY = 31;
    static constexpr std::int32_t CYCLE = 30;

    // The login's count: 60 or less as it is, then 31 + ((n - 61) mod 30), so 61 gives 31 and 90
    // gives 60.
    static std::int32_t fromLogin(std::int32_t days);
    // The answer's count, one past the day just taken: as the login's, except that a count that
    // closes a cycle (61, 91, ...) gives 61, every day taken.
    static std::int32_t fromReply(std::int32_t days);
    // The next day's: a day signed today stays where the answer put it, but 61 starts the cycle
    // again at 31; a day not signed today moves on by one, from 60 back to 31.
    static std::int32_t nextDay(std::int32_t day, bool signedToday);
};

} // namespace vexar
