// The honour shop's buy-count list ("4443", Channel2U_HonorShopInfo): the shop's entries made
// from the table at the first list, then the counts it names. It raises nothing; an open shop
// shows the counts at its next redraw.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_HonorShopInfo;
}

namespace vexar {

class HonorShopConfig;
class HonorShopModel;

class HonorShopInfoCMD : public MessageCommand<protocol::Channel2U_HonorShopInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_HonorShopInfo& list) override;

private:
    std::shared_ptr<HonorShopConfig> m_honorShopConfig;
    std::shared_ptr<HonorShopModel> m_honorShopModel;
};

} // namespace vexar
