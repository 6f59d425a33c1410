// The PP store's kit ("pp"). It reports through named events: "ppLoginSuccessCallBack" (the login
// token as text), "ppLogOffCallBack" and "ppPayResultCallBack". PPService calls it.
#pragma once

#include "launcher/kits/ChannelKit.h"

#include <cstdint>

namespace vexar {

class PPExtension final : public ChannelKit {
public:
    static constexpr const char* ID = "com.tolque.ext.pp.PPExtension";

    explicit PPExtension(platform::NativeExtensions& extensions);

    void login();
    void logout();
    void showSDKCenter();
    void exchangeGoods(double price, const std::string& orderId, const std::string& name,
                       const std::string& snsId, std::int32_t zoneId);
    // Whether the login server accepted the kit's login.
    void tokenVerifyCallBack(bool accepted);
};

} // namespace vexar
