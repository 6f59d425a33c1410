#include "commands/service/cs/market/BuyItemCMD.h"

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

void BuyItemCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_shopConf);
}

void BuyItemCMD::execute(const protocol::Channel2U_BuyItem& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    const auto shop = m_shopConf->getShopByID(answer.nitemid(), true);
    if (!shop) {
        return;
    }
    auto toast = ObjectPool::borrow<MessageVO>();
    toast->init(GlobalString::generateString(GlobalString::BUY_ITEM_SUCC, GoodsFace::of(shop->item).name,
                                             answer.ncount()));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, toast);
}

} // namespace vexar
