// The 91 store's kit ("bd91"). It reports through status events: "kNdCPInitDidFinishNotification"
// and "kNdCPLoginNotification" (an XML text with result and error elements); it keeps the
// logged-in user and session itself. BD91Service calls it.
#pragma once

#include "launcher/kits/ChannelKit.h"

#include <cstdint>

namespace vexar {

class BD91Extension final : public ChannelKit {
public:
    static constexpr const char* ID = "com.tolque.ext.bd91.BD91Extension";

    explicit BD91Extension(platform::NativeExtensions& extensions);

    void NdLogin(std::int32_t flag);
    void NdLogout(std::int32_t flag);
    void NdShowToolBar(std::int32_t place);
    void NdHideToolBar();
    void NdUniPayAsyn(const std::string& orderId, std::int32_t productId, const std::string& name,
                      double price, double originalPrice, std::int32_t count, const std::string& zone);
    std::string loginUin();
    std::string sessionId();
    bool isLogined();
};

} // namespace vexar
