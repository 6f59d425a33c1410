/*
 * Forwards account, store and purchase requests to the native kit by name, while its reports come
 * back as named events.
 */
#include "launcher/kits/PPExtension.h"

namespace vexar {

PPExtension::PPExtension(platform::NativeExtensions& extensions)
    : ChannelKit(extensions, ID, Delivery::NamedEvents) {}

void PPExtension::login() {
    call("login");
}

void PPExtension::logout() {
    call("logout");
}

void PPExtension::showSDKCenter() {
    call("showSDKCenter");
}

void PPExtension::exchangeGoods(double price, const std::string& orderId, const std::string& name,
                                const std::string& snsId, std::int32_t zoneId) {
    call("exchangeGoods", {price, orderId, name, snsId, zoneId});
}

void PPExtension::tokenVerifyCallBack(bool accepted) {
    // Despite its name this is an outgoing call: it tells the kit the verdict on its login.
    call("tokenVerifyCallBack", {accepted});
}

} // namespace vexar
