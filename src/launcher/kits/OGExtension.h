// One kit for the partner channels UC, Qihoo 360, Xiaomi and Youku ("uc", "qihu", "xiaomi",
// "youku"). Its login arrives as the named event "onLoginSuccess" and as the signal report
// "onLoginSuccess" (a text of fields joined by ","); its logout as the signal report "onLogout".
// The role record goes to the kit as one JSON object text, its fields in order. OGService calls it.
#pragma once

#include "launcher/kits/ChannelKit.h"

#include <cstdint>

namespace vexar {

class OGExtension final : public ChannelKit {
public:
    static constexpr const char* ID = "com.tolque.ext.og.OGExtension";

    explicit OGExtension(platform::NativeExtensions& extensions);

    void login();
    void logout();
    // The kit's own exit flow, which the launcher's back key starts.
    void quit();
    void showIcon(bool show);
    void pay(std::int32_t amount, const std::string& name, const std::string& playerName,
             std::int32_t productId, const std::string& orderId, std::int32_t level, std::int32_t zoneId,
             const std::string& zoneName, const std::string& channel);
    void loginGameRole(const nlohmann::ordered_json& record);
};

} // namespace vexar
