// Reading the numbers of the soak's and the monkey's command-line options: the whole text must be
// the number, and a number of seconds must be above zero.
#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace vexar::soak {

// A number above zero, such as a count of seconds; false leaves `number` as it was.
inline bool parsePositiveNumber(std::string_view text, double& number) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) {
        return false;
    }
    number = value;
    return true;
}

// A whole number of zero or more; false leaves `whole` as it was.
template <typename Whole> bool parseWholeNumber(std::string_view text, Whole& whole) {
    Whole value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return false;
    }
    whole = value;
    return true;
}

} // namespace vexar::soak
