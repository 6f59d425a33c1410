/*
 * Checks how a control's name is written before converting it, so a number has exactly one
 * accepted spelling after a given prefix.
 */
#include "uis/common/ControlNumber.h"

#include <algorithm>
#include <charconv>

namespace vexar {
namespace {

// Digits only, and no leading zero but in "0" itself: "btn07" is not the seventh button.
bool isWrittenNumber(std::string_view digits) {
    // A bare prefix leaves no digits and fails here, as does a sign, so no negative number gets
    // through.
    const bool allDigits =
        !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    return allDigits && (digits.size() == 1 || digits.front() != '0');
}

} // namespace

std::optional<std::int32_t> controlNumber(std::string_view name, std::string_view prefix, std::int32_t lowest,
                                          std::int32_t highest) {
    if (!name.starts_with(prefix) || !isWrittenNumber(name.substr(prefix.size()))) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars reports a number too large for 32 bits as an error, so "btn99999999999" gives
    // nothing.
    if (error != std::errc() || number < lowest || number > highest) {
        return std::nullopt;
    }
    return number;
}

} // namespace vexar
