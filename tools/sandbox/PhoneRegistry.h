// The account service's gift registration by phone number, as the sandbox's content server
// answers "/channelreg": a mobile number (eleven digits, the first a 1) sent with its MD5 digest (lower- or upper-case
// hexadecimal) and an application id is taken once per number while the sandbox runs
// ({"errorCode":0}); the same number again is refused with 410; anything else with 400 and a
// message that holds markup characters, so that the client's escaping shows. Neither the number
// nor its digest goes into the outcome that the server logs. Safe to call from several threads.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace vexar::sandbox {

class PhoneRegistry {
public:
    static constexpr int ALREADY_REGISTERED = 410;
    static constexpr int REFUSED = 400;

    struct Reply {
        // The JSON object the service answers with.
        std::string body;
        // "0", "410" or "400": what the log may say.
        std::string outcome;
    };

    // The form's fields "appid", "username" (the number) and "password" (its digest).
    Reply registerPhone(const std::map<std::string, std::string>& fields);

private:
    std::mutex m_mutex;
    std::set<std::string> m_numbers;
};

} // namespace vexar::sandbox
