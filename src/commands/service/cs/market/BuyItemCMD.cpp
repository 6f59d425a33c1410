/*
 * Finds the shop entry named by a successful answer and reports the purchase in a toast with the
 * goods' name and the count.
 */
#include "commands/service/cs/market/BuyItemCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/MessageVO.h"
#include "configs/ShopConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/ShopVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/market.pb.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/honorshop/GoodsFace.h"

namespace vexar {

void BuyItemCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_shopConf);
}

void BuyItemCMD::answered(const protocol::Channel2U_BuyItem& answer) {
    // The answered id is looked up as a shop entry; the goods themselves are reached through its
    // item.
    const auto shop = m_shopConf->getShopByID(answer.nitemid(), true);
    // An unknown entry ends without a toast, unlike in SellItemCMD, which then shows one with an
    // empty name.
    if (!shop) {
        return;
    }
    auto toast = ObjectPool::borrow<MessageVO>();
    toast->init(GlobalString::generateString(GlobalString::BUY_ITEM_SUCC, GoodsFace::of(shop->item).name,
                                             answer.ncount()));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, toast);
}

} // namespace vexar
