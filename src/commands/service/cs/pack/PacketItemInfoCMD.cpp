/*
 * Applies one changed stack to the bag model and tells the windows, then does the same for the
 * market row of that item if there is one. Each model is changed before its event goes out, so
 * listeners read the new counts.
 */
#include "commands/service/cs/pack/PacketItemInfoCMD.h"

#include "commands/service/cs/pack/BagRecord.h"
#include "configs/ItemConfig.h"
#include "configs/ShopConfig.h"
#include "enums/EnumEventType.h"
#include "models/PackModel.h"
#include "models/vo/ItemVO.h"
#include "models/vo/ShopVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pack.pb.h"

namespace vexar {

void PacketItemInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_packModel);
    injector.inject(m_itemConf);
    injector.inject(m_shopConf);
}

void PacketItemInfoCMD::execute(const protocol::Channel2U_PacketItemInfo& change) {
    const protocol::msgItem& stack = change.titem();
    auto record = bagRecord(*m_itemConf, stack);
    // Set again from the wire because bagRecord gives no id to an item without a table row;
    // PacketCMD drops such a stack, while here it must stay identifiable.
    record->id = stack.nitemid();
    m_packModel->updateItem(record);
    m_dispatcher->dispatch(EnumEventType::UPDATE_PACK);
    if (const auto shop = m_shopConf->getShopByID(stack.nitemid())) {
        shop->bBuy = true;
        shop->count = stack.ncount();
        m_dispatcher->dispatch(EnumEventType::UPDATE_MARKET);
    }
}

} // namespace vexar
