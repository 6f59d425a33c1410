// The lj channel kit ("lj", "ljios"). It reports through its signal: "onLoginSuccess" (an object
// of userID, channelID, token and productCode), "onLogout", "onSuccess" and "onFail" (with the
// kit's reason). The role record goes to the kit as one JSON object text, its fields in order.
// LJService calls it.
#pragma once

#include "launcher/kits/ChannelKit.h"

#include <cstdint>

namespace vexar {

class LJExtension final : public ChannelKit {
public:
    static constexpr const char* ID = "com.tolque.ext.lj.LJExtension";

    explicit LJExtension(platform::NativeExtensions& extensions);

    // The native side may fail the login by throwing.
    void login();
    void logout();
    // The kit's own exit flow, which the launcher's back key starts.
    void quit();
    void pay(const std::string& snsId, std::int32_t productId, std::int32_t amount, std::int32_t gain,
             const std::string& goodsName, std::int32_t zoneId, const std::string& channel,
             const std::string& notifyUrl);
    void updateRoleData(const nlohmann::ordered_json& record);
};

} // namespace vexar
