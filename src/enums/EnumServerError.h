// The result codes of the game server's answers. Answer commands compare a result with
// errorcode_success (or with 0); every other code reaches the player through ERROR_CODE and
// the text the error table holds for it.
#pragma once

#include <cstdint>

namespace vexar {

class EnumServerError final {
public:
    EnumServerError() = delete;

    static constexpr std::uint32_t errorcode_success = 0;
    static constexpr std::uint32_t errorcode_battlelocked = 1;
    static constexpr std::uint32_t errorcode_nobattle = 2;
    static constexpr std::uint32_t errorcode_warnoticefailed = 3;
    static constexpr std::uint32_t errorcode_beinwar = 4;
    static constexpr std::uint32_t errorcode_noinwar = 5;
    static constexpr std::uint32_t errorcode_nogeneral = 6;
    static constexpr std::uint32_t errorcode_nomajesty = 7;
    static constexpr std::uint32_t errorcode_ownmajesty = 8;
    static constexpr std::uint32_t errorcode_noitem = 9;
    static constexpr std::uint32_t errorcode_notenoughitem = 10;
    static constexpr std::uint32_t errorcode_common = 11;
};

} // namespace vexar
