/*
 * Hands each store request by its name to the native side through NativeExtension's call,
 * arguments in the order given. The methods return nothing, so a caller learns the outcome from
 * the status events.
 */
#include "launcher/InAppPurchaseExtension.h"

namespace vexar {

InAppPurchaseExtension::InAppPurchaseExtension(platform::NativeExtensions& extensions)
    : NativeExtension(extensions, EXTENSION_ID) {}

void InAppPurchaseExtension::init(const std::string& key, bool debug) {
    call("init", {key, debug});
}

void InAppPurchaseExtension::makePurchase(const std::string& productId) {
    call("makePurchase", {productId});
}

void InAppPurchaseExtension::removePurchaseFromQueue(const std::string& productId,
                                                     const std::string& receipt) {
    call("removePurchaseFromQueue", {productId, receipt});
}

} // namespace vexar
