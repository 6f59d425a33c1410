// The operator's own Android kit ("nuvel", "and_t", "and_mycard"): operator accounts, payment and
// customer-service messages. It reports through named events: "onLoginSuccess" (a JSON object of
// userid, token, tokenExpire and sign), "onPaySuccess" (on "and_t" the Google Play purchase as a
// JSON text) and "onNewNum". NuvelService calls it.
#pragma once

#include "launcher/kits/ChannelKit.h"

#include <cstdint>

namespace vexar {

class NuvelExtension final : public ChannelKit {
public:
    static constexpr const char* ID = "com.tolque.ext.nuvel.NuvelExtension";

    explicit NuvelExtension(platform::NativeExtensions& extensions);

    void login();
    void pay(const std::string& orderId, std::int32_t productId, double price, double amount,
             std::int32_t zone, const std::string& mode, const std::string& name, const std::string& desc);
    void getNewIm();
    void showIM();
};

} // namespace vexar
