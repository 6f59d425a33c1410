// The publisher kit of the overseas iOS editions: account login, payment and level records. The
// platform service listens to its status events ("loginAccountReturnUid" with a JSON text of
// uid, token, tokenExpire and sign; "accountLogOut") and calls mainLogin, payMethod and levelUp.
#pragma once

#include "launcher/NativeExtension.h"

#include <cstdint>

namespace vexar {

class RivmoIOSExtension final : public NativeExtension {
public:
    explicit RivmoIOSExtension(platform::NativeExtensions& extensions);

    void mainLogin();
    // As the Android kit's pay, without the amount.
    void payMethod(const std::string& serverID, const std::string& orderID, const std::string& gameGoodsID,
                   const std::string& goodsName, const std::string& goodsDesc, std::int32_t goodsNum,
                   double goodsPrice, const std::string& extra);
    void levelUp(const std::string& step, std::int32_t level, const std::string& serverID,
                 const std::string& character);
};

} // namespace vexar
