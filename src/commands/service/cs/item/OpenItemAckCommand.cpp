/*
 * Wraps the one reward of a successful answer into a gift group of a single element and raises the
 * gift viewer with it. The step from id to reward is left to OpenItemAwards.
 */
#include "commands/service/cs/item/OpenItemAckCommand.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/item/OpenItemAwards.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/GiftGroupVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/item.pb.h"
#include "uis/common/ViewGiftParam.h"

namespace vexar {

void OpenItemAckCommand::injectRest(platform::Injector& injector) {
    // Built here from the injector, because its constructor pulls the config tables it needs out
    // of it.
    m_awards = std::make_shared<OpenItemAwards>(injector);
}

void OpenItemAckCommand::answered(const protocol::Channel2U_OpenItem& answer) {
    auto gift = std::make_shared<GiftGroupVO>();
    gift->vecGift.push_back(m_awards->award(answer.nawarditemid(), answer.ncount()));
    m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(gift, TextKey::GOODS_SHOW));
}

} // namespace vexar
