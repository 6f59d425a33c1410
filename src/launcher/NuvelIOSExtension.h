// The operator's own login kit of the "ios_t" edition: NuvelIOSService asks it for the login,
// tells it the zone the role entered and the price of each completed store purchase. The kit
// reports its login as the status event "loginCallBack" with an XML text whose root holds the
// elements userId, token, tokenExpire and sign.
#pragma once

#include "launcher/NativeExtension.h"

namespace vexar {

class NuvelIOSExtension final : public NativeExtension {
public:
    static constexpr const char* EXTENSION_ID = "com.tolque.ext.nuvel.NuvelIOSExtension";
    static constexpr const char* LOGIN_CALLBACK = "loginCallBack";

    explicit NuvelIOSExtension(platform::NativeExtensions& extensions);

    void login();
    void loginInServerid(const std::string& serverId);
    void payforSuccessStatistics(double price);
};

} // namespace vexar
