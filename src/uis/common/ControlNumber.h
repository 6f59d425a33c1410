// The number a numbered control is named with ("btn3", "btnCharge0"): the windows that give a row
// of like buttons one click handler tell the buttons apart by it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexar {

// The number after the prefix when the name is the prefix and then that number, written in
// decimal without a leading zero, from lowest to highest; nothing for any other name.
std::optional<std::int32_t> controlNumber(std::string_view name, std::string_view prefix, std::int32_t lowest,
                                          std::int32_t highest);

} // namespace vexar
