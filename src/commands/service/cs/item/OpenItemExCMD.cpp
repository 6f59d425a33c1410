/*
 * Converts each award of a successful answer through OpenItemAwards, collects them in one gift
 * group and raises the viewer once for the whole group.
 */
#include "commands/service/cs/item/OpenItemExCMD.h"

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

void OpenItemExCMD::injectRest(platform::Injector& injector) {
    m_awards = std::make_shared<OpenItemAwards>(injector);
}

void OpenItemExCMD::answered(const protocol::Channel2U_OpenItemEx& answer) {
    auto gift = std::make_shared<GiftGroupVO>();
    // Repeated ids are not merged: two awards of one item stay two entries with their own counts.
    // An empty list leaves the group empty.
    for (const auto& award : answer.vawards()) {
        gift->vecGift.push_back(m_awards->award(award.nitemid(), award.ncount()));
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(gift, TextKey::GOODS_SHOW));
}

} // namespace vexar
