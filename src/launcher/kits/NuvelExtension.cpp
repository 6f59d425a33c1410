/*
 * Forwards login, payment and message requests to the native kit by name. A report's JSON reaches
 * listeners as unparsed text, since named events carry the level as it came.
 */
#include "launcher/kits/NuvelExtension.h"

namespace vexar {

NuvelExtension::NuvelExtension(platform::NativeExtensions& extensions)
    : ChannelKit(extensions, ID, Delivery::NamedEvents) {}

void NuvelExtension::login() {
    call("login");
}

void NuvelExtension::pay(const std::string& orderId, std::int32_t productId, double price, double amount,
                         std::int32_t zone, const std::string& mode, const std::string& name,
                         const std::string& desc) {
    // price goes before amount; both are doubles, so a swap would compile.
    call("pay", {orderId, productId, price, amount, zone, mode, name, desc});
}

void NuvelExtension::getNewIm() {
    call("getNewIm");
}

void NuvelExtension::showIM() {
    call("showIM");
}

} // namespace vexar
