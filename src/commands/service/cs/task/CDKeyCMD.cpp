/*
 * Finds the gift-code row named by the answer, builds a gift group from it and opens the gift view
 * with that group. The group is made only for display; no player data is changed here.
 */
#include "commands/service/cs/task/CDKeyCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "configs/CDKeyItemConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/CDKeyItemVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/RewardList.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/task.pb.h"
#include "uis/common/ViewGiftParam.h"

#include <string>

namespace vexar {

void CDKeyCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_cdKeyItemConfig);
}

void CDKeyCMD::answered(const protocol::Channel2U_CDKey& answer) {
    const auto row = m_cdKeyItemConfig->getCDKeyItemByID(answer.nawarditemid());
    // An id without a row ends in a log entry, and no gift window is opened.
    if (!row) {
        platform::logWarning("CDKeyCMD: reward row " + std::to_string(answer.nawarditemid()) +
                             " is not in the gift-code table; nothing to show");
        return;
    }
    auto gift = std::make_shared<GiftGroupVO>();
    gift->id = row->id;
    // The amounts go in before the row's items, which are added at the end of vecGift and so
    // follow whatever is already there.
    RewardList::appendAmounts(*gift, row->gold, row->silver, 0);
    gift->vecGift.insert(gift->vecGift.end(), row->vecItem.begin(), row->vecItem.end());
    m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(gift, TextKey::GOODS_SHOW));
}

} // namespace vexar
