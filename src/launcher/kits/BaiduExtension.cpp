/*
 * Forwards listener setup, login, logout and payment to the native kit, whose reports come back as
 * status events, and asks it for the user and token when they are needed.
 */
#include "launcher/kits/BaiduExtension.h"

namespace vexar {

BaiduExtension::BaiduExtension(platform::NativeExtensions& extensions)
    : ChannelKit(extensions, ID, Delivery::StatusEvents) {}

void BaiduExtension::SdkSetSuspendWindowChangeAccountListener() {
    // This name begins with a capital S, unlike the kit's others, and is sent exactly as written.
    call("SdkSetSuspendWindowChangeAccountListener");
}

void BaiduExtension::sdkSetSessionInvalidListener() {
    call("sdkSetSessionInvalidListener");
}

void BaiduExtension::sdkLogin() {
    call("sdkLogin");
}

void BaiduExtension::sdkLogout() {
    call("sdkLogout");
}

std::string BaiduExtension::sdkGetLoginUin() {
    return askText("sdkGetLoginUin");
}

std::string BaiduExtension::sdkGetLoginAccessToken() {
    // Asked anew on each call, with no copy kept here.
    return askText("sdkGetLoginAccessToken");
}

void BaiduExtension::sdkPay(const std::string& orderId, const std::string& name, std::int32_t amount,
                            std::int32_t rate, const std::string& ext, const std::string& extra) {
    call("sdkPay", {orderId, name, amount, rate, ext, extra});
}

} // namespace vexar
