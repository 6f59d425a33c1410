/*
 * Copies the server's bought counts into rows looked up through ShopConfig, then tells the
 * listeners that the market changed.
 */
#include "commands/service/cs/market/ShopInfoCMD.h"

#include "configs/ShopConfig.h"
#include "enums/EnumEventType.h"
#include "models/vo/ShopVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/honorshop.pb.h"

namespace vexar {

void ShopInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_shopConf);
}

void ShopInfoCMD::execute(const protocol::Channel2U_HonorShopInfo& list) {
    for (const protocol::msgHonorShopInfo& record : list.vshoprec()) {
        if (const auto shop = m_shopConf->getShopByID(record.nitemid(), true)) {
            shop->buycount = record.nbuycount();
        }
    }
    // Dispatched after the loop, so listeners find every count of this push in place and not a
    // half-updated market.
    m_dispatcher->dispatch(EnumEventType::UPDATE_MARKET);
}

} // namespace vexar
