/*
 * Forwards login, toolbar and payment requests to the native kit, and reads the user, session and
 * login state back through the base class's getters.
 */
#include "launcher/kits/BD91Extension.h"

namespace vexar {

BD91Extension::BD91Extension(platform::NativeExtensions& extensions)
    : ChannelKit(extensions, ID, Delivery::StatusEvents) {}

void BD91Extension::NdLogin(std::int32_t flag) {
    call("NdLogin", {flag});
}

void BD91Extension::NdLogout(std::int32_t flag) {
    call("NdLogout", {flag});
}

void BD91Extension::NdShowToolBar(std::int32_t place) {
    call("NdShowToolBar", {place});
}

void BD91Extension::NdHideToolBar() {
    call("NdHideToolBar");
}

void BD91Extension::NdUniPayAsyn(const std::string& orderId, std::int32_t productId, const std::string& name,
                                 double price, double originalPrice, std::int32_t count,
                                 const std::string& zone) {
    // price and originalPrice are both doubles side by side; swapping them would still compile.
    call("NdUniPayAsyn", {orderId, productId, name, price, originalPrice, count, zone});
}

std::string BD91Extension::loginUin() {
    // Empty text also stands for a kit that gave no answer.
    return askText("loginUin");
}

std::string BD91Extension::sessionId() {
    return askText("sessionId");
}

bool BD91Extension::isLogined() {
    return askFlag("isLogined");
}

} // namespace vexar
