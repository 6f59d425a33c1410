#include "commands/service/cs/vexar/SplitVexarCMD.h"

#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/vexarcompose.pb.h"

#include <algorithm>

namespace vexar {

void SplitVexarCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
}

void SplitVexarCMD::execute(const protocol::Channel2U_SplitVexar& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    auto& pairs = m_selfModel->playerVO->vexarWithPilotVec;
    const auto dbid = static_cast<std::uint32_t>(answer.nvexardbid());
    const auto found = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair && pair->dbID == dbid; });
    if (found == pairs.end()) {
        return;
    }
    const auto mech = (*found)->vexar;
    pairs.erase(found);
    m_selfModel->orderVexarByPower();
    m_dispatcher->dispatch(EnumEventType::UPDATE_VEXAR, mech);
    m_dispatcher->dispatch(EnumEventType::UPDATE_VEXAR_LIST);
    m_dispatcher->dispatch(EnumEventType::REMOVE_ALLPILOT);
}

} // namespace vexar
