// One server result code with the text shown for it, a row of the error table.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class ErrorVO {
public:
    // Shown as an alert; other display kinds are not shown.
    static constexpr std::int32_t TYPE_ALERT = 0;

    std::int32_t id = 0;
    std::int32_t type = TYPE_ALERT;
    // In the edition's language.
    std::string text;
};

} // namespace vexar
