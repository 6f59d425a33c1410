/*
 * Reports a successful sale in a toast, with the name from the item table and the count from the
 * answer.
 */
#include "commands/service/cs/item/SellItemCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/MessageVO.h"
#include "configs/ItemConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/ItemBaseVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/item.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void SellItemCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_itemConf);
}

void SellItemCMD::answered(const protocol::Channel2U_SellItem& answer) {
    const auto item = m_itemConf->getItemByID(answer.nitemid());
    auto toast = ObjectPool::borrow<MessageVO>();
    // An id the table lacks gives an empty name, not a missing toast: the sale is done by then,
    // and the count is still worth telling.
    toast->init(GlobalString::generateString(GlobalString::SELL_ITEM_SUCC, item ? item->name : std::string(),
                                             answer.ncount()));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, toast);
}

} // namespace vexar
