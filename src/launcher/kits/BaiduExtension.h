// The Baidu kit ("baidu"). It reports through status events: "SDK_FUNCTION_LOGIN_RESULT" (level
// "0" for a login), "SDK_FUNCTION_CHANGEACCOUNT_RESULT" and "SDK_FUNCTION_SESSIONINVALID_RESULT";
// it keeps the logged-in user and access token itself. BaiduService calls it.
#pragma once

#include "launcher/kits/ChannelKit.h"

#include <cstdint>

namespace vexar {

class BaiduExtension final : public ChannelKit {
public:
    static constexpr const char* ID = "com.tolque.ext.baidu.BaiduExtension";

    explicit BaiduExtension(platform::NativeExtensions& extensions);

    void SdkSetSuspendWindowChangeAccountListener();
    void sdkSetSessionInvalidListener();
    void sdkLogin();
    void sdkLogout();
    std::string sdkGetLoginUin();
    std::string sdkGetLoginAccessToken();
    void sdkPay(const std::string& orderId, const std::string& name, std::int32_t amount, std::int32_t rate,
                const std::string& ext, const std::string& extra);
};

} // namespace vexar
