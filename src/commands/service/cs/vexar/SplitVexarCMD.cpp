/*
 * Finds the pair named by the answer, erases its record, re-sorts by power and then raises three
 * events. The state is complete before the first event, so listeners read lists that no longer
 * hold the pair.
 */
#include "commands/service/cs/vexar/SplitVexarCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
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

void SplitVexarCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void SplitVexarCMD::answered(const protocol::Channel2U_SplitVexar& answer) {
    auto& pairs = m_selfModel->playerVO->vexarWithPilotVec;
    const auto dbid = static_cast<std::uint32_t>(answer.nvexardbid());
    // Null entries in the list are skipped rather than dereferenced.
    const auto found = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair && pair->dbID == dbid; });
    if (found == pairs.end()) {
        return;
    }
    // The mech is copied out before the erase, which invalidates found; UPDATE_VEXAR still needs
    // it afterwards.
    const auto mech = (*found)->vexar;
    pairs.erase(found);
    m_selfModel->orderVexarByPower();
    m_dispatcher->dispatch(EnumEventType::UPDATE_VEXAR, mech);
    m_dispatcher->dispatch(EnumEventType::UPDATE_VEXAR_LIST);
    m_dispatcher->dispatch(EnumEventType::REMOVE_ALLPILOT);
}

} // namespace vexar
