/*
 * Tries the show prefix first and the claim's "btn" only after it, so one lookup settles both the
 * row and the kind of press.
 */
#include "uis/activity/RowPress.h"

#include "uis/common/ControlNumber.h"

#include <cstdint>

namespace vexar {

std::optional<RowPress> RowPress::of(std::string_view name, std::string_view showPrefix, std::size_t rows) {
    const auto highest = static_cast<std::int32_t>(rows);
    const auto shown = controlNumber(name, showPrefix, 1, highest);
    const auto number = shown ? shown : controlNumber(name, "btn", 1, highest);
    if (!number) {
        return std::nullopt;
    }
    // "btn3" gives row 2.
    return RowPress{.row = static_cast<std::size_t>(*number - 1), .shows = shown.has_value()};
}

} // namespace vexar
