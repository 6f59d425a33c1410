#include "commands/service/cs/item/SellItemCMD.h"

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

void SellItemCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_itemConf);
}

void SellItemCMD::execute(const protocol::Channel2U_SellItem& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    const auto item = m_itemConf->getItemByID(answer.nitemid());
    auto toast = ObjectPool::borrow<MessageVO>();
    toast->init(GlobalString::generateString(GlobalString::SELL_ITEM_SUCC, item ? item->name : std::string(),
                                             answer.ncount()));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, toast);
}

} // namespace vexar
