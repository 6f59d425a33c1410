// One changed stack of the bag ("4176", Channel2U_PacketItemInfo): every sale, opening, purchase,
// gift and reward reaches the bag this way. The stack takes its new count (0 removes it); a stack
// the bag does not hold is added, even of an item the item table lacks (then with its id, count
// and own id only). Raises UPDATE_PACK after every change; when a market row offers the item, the
// row is marked bought, takes the new count as the count held, and UPDATE_MARKET follows.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_PacketItemInfo;
}

namespace vexar {

class ItemConfig;
class PackModel;
class ShopConfig;

class PacketItemInfoCMD : public MessageCommand<protocol::Channel2U_PacketItemInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_PacketItemInfo& change) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<PackModel> m_packModel;
    std::shared_ptr<ItemConfig> m_itemConf;
    std::shared_ptr<ShopConfig> m_shopConf;
};

} // namespace vexar
