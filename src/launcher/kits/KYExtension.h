// The Kuaiyong store's kit ("ky"). It reports through named events: "loginCallBack" and
// "quickLogCallBack" (the login token as text) and "logOutCallBack". KYService calls it.
#pragma once

#include "launcher/kits/ChannelKit.h"

#include <cstdint>

namespace vexar {

class KYExtension final : public ChannelKit {
public:
    static constexpr const char* ID = "com.tolque.ext.ky.KYExtension";

    explicit KYExtension(platform::NativeExtensions& extensions);

    void login();
    void logout();
    void showSet();
    void pay(const std::string& desc, double price, std::int32_t zoneId, const std::string& name);
};

} // namespace vexar
