/*
 * Checks a registration form, records its number in a set under a mutex and builds the JSON reply.
 * The form is checked before the lock is taken, so a refused form leaves the set untouched.
 */
#include "sandbox/PhoneRegistry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

namespace vexar::sandbox {
namespace {

constexpr std::size_t PHONE_DIGITS = 11;
constexpr const char* REFUSAL = "<b>Not</b> a phone number & digest";

// An absent field reads as empty, so both cases are refused alike.
std::string field(const std::map<std::string, std::string>& fields, const std::string& name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

// MD5 yields 16 bytes, hence 32 characters, the high half of each byte first: 0x3A becomes "3a".
std::string md5Hex(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr);
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int at = 0; at < length; ++at) {
        hex += DIGITS[digest[at] >> 4];
        hex += DIGITS[digest[at] & 0x0F];
    }
    return hex;
}

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

PhoneRegistry::Reply replyOf(int code, const std::string& message) {
    nlohmann::json body = {{"errorCode", code}};
    // Without a message the key is left out altogether, so success is just {"errorCode":0}.
    if (!message.empty()) {
        body["errorMessage"] = message;
    }
    return {body.dump(), std::to_string(code)};
}

} // namespace

PhoneRegistry::Reply PhoneRegistry::registerPhone(const std::map<std::string, std::string>& fields) {
    const std::string number = field(fields, "username");
    // The length test must come first, because front() is undefined on an empty string.
    const bool digits = number.size() == PHONE_DIGITS && number.front() == '1' &&
                        std::ranges::all_of(number, [](unsigned char c) { return std::isdigit(c) != 0; });
    if (field(fields, "appid").empty() || !digits || lowerCase(field(fields, "password")) != md5Hex(number)) {
        return replyOf(REFUSED, REFUSAL);
    }
    const std::lock_guard lock(m_mutex);
    // The insert both tests and records the number, so of two simultaneous requests for one number
    // just one gets 0.
    if (!m_numbers.insert(number).second) {
        return replyOf(ALREADY_REGISTERED, "already registered");
    }
    return replyOf(0, "");
}

} // namespace vexar::sandbox
