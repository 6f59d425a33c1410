/*
 * Forwards account, exit, payment and role requests to the native kit, whose answers come later
 * through events or the signal.
 */
#include "launcher/kits/LJExtension.h"

namespace vexar {

LJExtension::LJExtension(platform::NativeExtensions& extensions)
    : ChannelKit(extensions, ID, Delivery::NamedEvents) {}

void LJExtension::login() {
    call("login");
}

void LJExtension::logout() {
    call("logout");
}

void LJExtension::quit() {
    call("quit");
}

void LJExtension::pay(const std::string& snsId, std::int32_t productId, std::int32_t amount,
                      std::int32_t gain, const std::string& goodsName, std::int32_t zoneId,
                      const std::string& channel, const std::string& notifyUrl) {
    call("pay", {snsId, productId, amount, gain, goodsName, zoneId, channel, notifyUrl});
}

void LJExtension::updateRoleData(const nlohmann::ordered_json& record) {
    // dump() gives one compact text in insertion order, such as {"level":5}. It throws if a string
    // in the record is not valid UTF-8.
    call("updateRoleData", {record.dump()});
}

} // namespace vexar
