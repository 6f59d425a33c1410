// The Tongbu store's kit ("tbp"). It reports through status events: "kTBLoginNotification" (an
// XML text whose result element is 0 for a login), "kTBUserLogoutNotification" and
// "kTBLeavePlatformNotification"; it keeps the logged-in user and session itself. TBPService
// calls it.
#pragma once

#include "launcher/kits/ChannelKit.h"

#include <cstdint>

namespace vexar {

class TBPExtension final : public ChannelKit {
public:
    static constexpr const char* ID = "com.tolque.ext.tbp.TBPExtension";

    explicit TBPExtension(platform::NativeExtensions& extensions);

    void TBLogin(std::int32_t flag);
    void TBLogout(std::int32_t flag);
    void TBShowToolBar(std::int32_t place, bool animated);
    void TBHideToolBar();
    void TBUniPayForCoin(const std::string& orderId, double price, const std::string& snsId,
                         const std::string& desc);
    std::string userID();
    std::string sessionId();
    bool isLogined();
};

} // namespace vexar
