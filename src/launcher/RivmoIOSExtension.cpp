/*
 * Turns each login, payment and level request into one named call on the native extension picked
 * in the constructor. The methods return nothing, so a caller learns the outcome from the status
 * events.
 */
#include "launcher/RivmoIOSExtension.h"

#include "platform/native/NativeExtensions.h"

namespace vexar {

RivmoIOSExtension::RivmoIOSExtension(platform::NativeExtensions& extensions)
    : NativeExtension(extensions, std::string(platform::NativeExtensions::PUBLISHER_IOS_KIT)) {}

void RivmoIOSExtension::mainLogin() {
    call("RivmoMainLogin");
}

void RivmoIOSExtension::payMethod(const std::string& serverID, const std::string& orderID,
                                  const std::string& gameGoodsID, const std::string& goodsName,
                                  const std::string& goodsDesc, std::int32_t goodsNum, double goodsPrice,
                                  const std::string& extra) {
    // The values travel as a bare list without names, so their order must stay as it is. The sent
    // function name also differs from the method's.
    call("RivmoPayMethod",
         {serverID, orderID, gameGoodsID, goodsName, goodsDesc, goodsNum, goodsPrice, extra});
}

void RivmoIOSExtension::levelUp(const std::string& step, std::int32_t level, const std::string& serverID,
                                const std::string& character) {
    call("RivmoLevelUp", {step, level, serverID, character});
}

} // namespace vexar
