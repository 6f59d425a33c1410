#include "launcher/RivmoExtension.h"

#include "platform/native/NativeExtensions.h"

namespace vexar {

RivmoExtension::RivmoExtension(platform::NativeExtensions& extensions)
    : NativeExtension(extensions, std::string(platform::NativeExtensions::PUBLISHER_KIT)) {}

void RivmoExtension::init(const std::string& appID, const std::string& appName, bool bDebug, bool bForceBind,
                          bool bShowLogo, std::int32_t x, std::int32_t y) {
    call("RivmoInit", {appID, appName, bDebug, bForceBind, bShowLogo, x, y});
}

void RivmoExtension::login() {
    call("RivmoLogin");
}

void RivmoExtension::pay(const std::string& serverID, const std::string& orderID,
                         const std::string& gameGoodsID, const std::string& goodsName,
                         const std::string& goodsDesc, std::int32_t goodsNum, double goodsPrice,
                         double goodsAmount, const std::string& extra) {
    call("RivmoPay",
         {serverID, orderID, gameGoodsID, goodsName, goodsDesc, goodsNum, goodsPrice, goodsAmount, extra});
}

void RivmoExtension::recordLevel(const std::string& step, std::int32_t level, const std::string& serverID,
                                 const std::string& character) {
    call("RivmoRecordLevel", {step, level, serverID, character});
}

void RivmoExtension::setLanguage(const std::string& lang) {
    call("RivmoSetLanguage", {lang});
}

} // namespace vexar
