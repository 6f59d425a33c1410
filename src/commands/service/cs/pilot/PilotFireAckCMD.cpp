/*
 * Removes a dismissed pilot from the player and then clears away the pair it flew. The event goes
 * out last, when the pilot list, the pairs and the training slots agree again.
 */
#include "commands/service/cs/pilot/PilotFireAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pilot.pb.h"

namespace vexar {

void PilotFireAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void PilotFireAckCMD::answered(const protocol::Channel2U_FirePilot& answer) {
    m_selfModel->playerVO->removePilotByDBID(answer.npilotdbid());
    removeFlownPair(static_cast<std::uint32_t>(answer.npilotdbid()));
    m_dispatcher->dispatch(EnumEventType::UPDATE_PILOT_LIST);
}

void PilotFireAckCMD::removeFlownPair(std::uint32_t pilotDbid) {
    PlayerVO& player = *m_selfModel->playerVO;
    const auto pair = player.getVexarWithPilotByPilotDBID(pilotDbid);
    // A pilot that flew no mech leaves no pair behind, so nothing needs clearing or sorting.
    if (!pair) {
        return;
    }
    player.removeVexarWithPilotByDBID(pair->dbID);
    for (const auto& slot : m_selfModel->vecTraining) {
        // Slots are matched by the pair object itself, found before its removal; places without a
        // slot are skipped. The end time is zeroed along with the pair, so an emptied slot keeps
        // no running time.
        if (slot && slot->vexarWithPilot == pair) {
            slot->vexarWithPilot = nullptr;
            slot->endTime = 0;
        }
    }
    m_selfModel->orderVexarByPower();
}

} // namespace vexar
