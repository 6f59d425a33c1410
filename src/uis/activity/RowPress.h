// Which button of a page of reward rows a click was on: each row has its claim button, "btn" and
// the row's number from 1, and a second button that shows the reward, its own prefix and the same
// number. The top-up and level-gift pages tell their presses apart by it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vexar {

struct RowPress {
    // From 0.
    std::size_t row = 0;
    // The second button rather than the claim.
    bool shows = false;

    // The press a click on the named control is, on a page of so many rows; nothing for another control.
    static std::optional<RowPress> of(std::string_view name, std::string_view showPrefix, std::size_t rows);
};

} // namespace vexar
