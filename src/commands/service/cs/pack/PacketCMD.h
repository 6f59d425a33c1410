// One page of the whole bag ("4153", Channel2U_Packet), pushed after the game-server login and
// whenever the server sends the bag again. The first page of a load empties the bag; every page
// sets the capacity and appends its stacks (a stack of an item the item table lacks is dropped);
// the last page (bfinished above 0) sorts the bag once, and the next page starts a new load. A
// new login starts a new load too. A market row whose goods a stack holds takes the stack's count
// as the count held. Pages raise no event: the windows read the bag as they open.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_Packet;
}

namespace vexar {

class ItemConfig;
class PackModel;
class ShopConfig;

class PacketCMD : public MessageCommand<protocol::Channel2U_Packet> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_Packet& page) override;

    // Whether the next page starts a new load.
    static bool startsNewLoad();

private:
    std::shared_ptr<PackModel> m_packModel;
    std::shared_ptr<ItemConfig> m_itemConf;
    std::shared_ptr<ShopConfig> m_shopConf;
};

} // namespace vexar
