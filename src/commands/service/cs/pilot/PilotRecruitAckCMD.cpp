#include "commands/service/cs/pilot/PilotRecruitAckCMD.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pilot.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void PilotRecruitAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
}

void PilotRecruitAckCMD::execute(const protocol::Channel2U_RecruitPilot& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    auto toast = ObjectPool::borrow<MessageVO>();
    toast->init(GlobalString::RECRUIT_SUCC);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, toast);
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
}

} // namespace vexar
