// The device's in-app store on the Chinese iOS editions: NuvelIOSService starts it, buys a store
// product by its id and removes a finished purchase from the store's queue. The store reports
// each outcome as a status event whose code is the outcome ("purchaseEnabled",
// "purchaseDisabled", "purchaseSuccesfull" with a JSON text of receipt and productId,
// "purchaseError").
#pragma once

#include "launcher/NativeExtension.h"

namespace vexar {

class InAppPurchaseExtension final : public NativeExtension {
public:
    static constexpr const char* EXTENSION_ID = "com.tolque.ext.iap.InAppPurchase";
    static constexpr const char* PURCHASE_ENABLED = "purchaseEnabled";
    static constexpr const char* PURCHASE_DISABLED = "purchaseDisabled";
    static constexpr const char* PURCHASE_SUCCESSFUL = "purchaseSuccesfull";
    static constexpr const char* PURCHASE_ERROR = "purchaseError";

    explicit InAppPurchaseExtension(platform::NativeExtensions& extensions);

    void init(const std::string& key, bool debug);
    void makePurchase(const std::string& productId);
    // The receipt as JSON text, as the store reported it.
    void removePurchaseFromQueue(const std::string& productId, const std::string& receipt);
};

} // namespace vexar
