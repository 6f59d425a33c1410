// The MD5 digest (RFC 1321) as the resource lists write it: 32 hexadecimal digits. The launcher
// checks downloaded code libraries against their listed digest with it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vexar {

class Md5 final {
public:
    Md5() = delete;

    // Lower-case hexadecimal digits.
    static std::string hex(std::span<const std::uint8_t> bytes);
    // Whether the bytes have the listed digest; the list may write the digits in either case.
    static bool matches(std::span<const std::uint8_t> bytes, std::string_view listedDigest);
};

} // namespace vexar
