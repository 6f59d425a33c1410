/*
 * Forwards login, toolbar and payment requests to the native kit, which reports through status
 * events, and asks it directly for the user, session and login state.
 */
#include "launcher/kits/TBPExtension.h"

namespace vexar {

TBPExtension::TBPExtension(platform::NativeExtensions& extensions)
    : ChannelKit(extensions, ID, Delivery::StatusEvents) {}

void TBPExtension::TBLogin(std::int32_t flag) {
    call("TBLogin", {flag});
}

void TBPExtension::TBLogout(std::int32_t flag) {
    call("TBLogout", {flag});
}

void TBPExtension::TBShowToolBar(std::int32_t place, bool animated) {
    call("TBShowToolBar", {place, animated});
}

void TBPExtension::TBHideToolBar() {
    call("TBHideToolBar");
}

void TBPExtension::TBUniPayForCoin(const std::string& orderId, double price, const std::string& snsId,
                                   const std::string& desc) {
    // orderId, snsId and desc are all texts, so the compiler would not notice a wrong order.
    call("TBUniPayForCoin", {orderId, price, snsId, desc});
}

std::string TBPExtension::userID() {
    return askText("userID");
}

std::string TBPExtension::sessionId() {
    return askText("sessionId");
}

bool TBPExtension::isLogined() {
    // False means either not logged in or no flag answered.
    return askFlag("isLogined");
}

} // namespace vexar
