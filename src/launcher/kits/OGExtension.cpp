/*
 * Forwards account, icon, payment and role requests to the native kit. Each incoming status takes
 * one route, named event or signal, so a listener on one does not hear the other.
 */
#include "launcher/kits/OGExtension.h"

namespace vexar {

OGExtension::OGExtension(platform::NativeExtensions& extensions)
    : ChannelKit(extensions, ID, Delivery::NamedEvents) {}

void OGExtension::login() {
    call("login");
}

void OGExtension::logout() {
    call("logout");
}

void OGExtension::quit() {
    call("quit");
}

void OGExtension::showIcon(bool show) {
    call("showIcon", {show});
}

void OGExtension::pay(std::int32_t amount, const std::string& name, const std::string& playerName,
                      std::int32_t productId, const std::string& orderId, std::int32_t level,
                      std::int32_t zoneId, const std::string& zoneName, const std::string& channel) {
    // Nine values go by position alone, and amount comes first, ahead of the order's own fields.
    call("pay", {amount, name, playerName, productId, orderId, level, zoneId, zoneName, channel});
}

void OGExtension::loginGameRole(const nlohmann::ordered_json& record) {
    // The record is sent as a single text argument, not as separate values.
    call("loginGameRole", {record.dump()});
}

} // namespace vexar
