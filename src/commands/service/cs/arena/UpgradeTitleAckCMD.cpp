/*
 * Applies an accepted title upgrade to the player record and tells the player about it. The title
 * is looked up first, since both the record and the alert text need it, and the two events go out
 * after the record has changed.
 */
#include "commands/service/cs/arena/UpgradeTitleAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/MessageVO.h"
#include "configs/TitleConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/arena.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {

void UpgradeTitleAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_titleConfig);
}

void UpgradeTitleAckCMD::answered(const protocol::Channel2U_UpTitle& answer) {
    const auto title = m_titleConfig->getTitle(answer.ntitle());
    // Both the title and the player record are needed below; if either is missing, the answer ends
    // here with no field changed and no event sent.
    if (!title || !m_selfModel->playerVO) {
        platform::logError("UpgradeTitleAckCMD: title " + std::to_string(answer.ntitle()) +
                           " is not in the title table; the upgrade is dropped");
        return;
    }
    auto& player = *m_selfModel->playerVO;
    player.title = title;
    // Only the value 1 sets the flag; 0 or any other number clears it.
    player.bAwardTitle = answer.bcanaward() == 1;
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::generateString(GlobalString::UPGRADE_TITLE_SUCC, title->name));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
    m_dispatcher->dispatch(EnumEventType::UPDATE_TITLE);
}

} // namespace vexar
