// The publisher kit of this edition: account login, payment, level records and the kit's
// language. The launcher initialises it on the loading screen; the platform service listens to
// its status events ("rivmo_login" with a JSON text of result, userid, token, tokenexpire and
// sign; "rivmo_pay") and calls login, pay and recordLevel.
#pragma once

#include "launcher/NativeExtension.h"

#include <cstdint>

namespace vexar {

class RivmoExtension final : public NativeExtension {
public:
    explicit RivmoExtension(platform::NativeExtensions& extensions);

    void init(const std::string& appID, const std::string& appName, bool bDebug, bool bForceBind,
              bool bShowLogo, std::int32_t x, std::int32_t y);
    void login();
    void pay(const std::string& serverID, const std::string& orderID, const std::string& gameGoodsID,
             const std::string& goodsName, const std::string& goodsDesc, std::int32_t goodsNum,
             double goodsPrice, double goodsAmount, const std::string& extra);
    void recordLevel(const std::string& step, std::int32_t level, const std::string& serverID,
                     const std::string& character);
    void setLanguage(const std::string& lang);
};

} // namespace vexar
