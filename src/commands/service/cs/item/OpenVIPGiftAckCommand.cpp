/*
 * Resolves the answered item id in two steps, first the item table and then the VIP pack table,
 * and shows the bundle found there.
 */
#include "commands/service/cs/item/OpenVIPGiftAckCommand.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "configs/ItemConfig.h"
#include "configs/VipitemConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/ItemBaseVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/item.pb.h"
#include "uis/common/ViewGiftParam.h"

namespace vexar {

void OpenVIPGiftAckCommand::injectRest(platform::Injector& injector) {
    injector.inject(m_itemConf);
    injector.inject(m_vipitemConf);
}

void OpenVIPGiftAckCommand::answered(const protocol::Channel2U_OpenVipItem& answer) {
    const auto item = m_itemConf->getItemByID(answer.nitemid());
    // The second table is keyed by the item's param, not by its id. An unknown item gives a null
    // bundle here, so param is not read through a null pointer.
    const auto bundle = item ? m_vipitemConf->getVipItemByID(item->param) : nullptr;
    if (bundle) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(bundle, TextKey::GOODS_SHOW));
    }
}

} // namespace vexar
