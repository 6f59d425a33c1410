/*
 * Sends login, logout, settings and payment requests to the native kit by name; its reports return
 * as named events, not as return values.
 */
#include "launcher/kits/KYExtension.h"

namespace vexar {

KYExtension::KYExtension(platform::NativeExtensions& extensions)
    : ChannelKit(extensions, ID, Delivery::NamedEvents) {}

void KYExtension::login() {
    call("login");
}

void KYExtension::logout() {
    call("logout");
}

void KYExtension::showSet() {
    call("showSet");
}

void KYExtension::pay(const std::string& desc, double price, std::int32_t zoneId, const std::string& name) {
    call("pay", {desc, price, zoneId, name});
}

} // namespace vexar
