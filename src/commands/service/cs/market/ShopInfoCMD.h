// The market's bought counts ("4497", Channel2U_HonorShopInfo), pushed unasked: each record sets
// the purchase count of the market row of its id (a record of no row is skipped, rows it does
// not name keep theirs); then UPDATE_MARKET once, also for an empty list.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_HonorShopInfo;
}

namespace vexar {

class ShopConfig;

class ShopInfoCMD : public MessageCommand<protocol::Channel2U_HonorShopInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_HonorShopInfo& list) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<ShopConfig> m_shopConf;
};

} // namespace vexar
