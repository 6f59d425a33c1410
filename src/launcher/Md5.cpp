#include "launcher/Md5.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <openssl/evp.h>

namespace vexar {

std::string Md5::hex(std::span<const std::uint8_t> bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        return {};
    }
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 0x0F];
    }
    return text;
}

bool Md5::matches(std::span<const std::uint8_t> bytes, std::string_view listedDigest) {
    const std::string actual = hex(bytes);
    return !actual.empty() && actual.size() == listedDigest.size() &&
           std::equal(actual.begin(), actual.end(), listedDigest.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace vexar
