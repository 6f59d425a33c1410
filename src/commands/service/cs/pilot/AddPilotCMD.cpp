/*
 * Builds an owned pilot from the pushed record and appends it to the player's list. The list is
 * sorted before the event, so listeners see the pilot already in its place.
 */
#include "commands/service/cs/pilot/AddPilotCMD.h"

#include "commands/service/cs/pilot/PilotRecords.h"
#include "configs/PilotConfig.h"
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pilot.pb.h"

namespace vexar {

void AddPilotCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_pilotConf);
    injector.inject(m_talentConf);
}

void AddPilotCMD::execute(const protocol::Channel2U_AddPilot& push) {
    const PilotTables tables{*m_pilotConf, *m_talentConf};
    auto pilot = pilotFromRecord(push.tpilot(), tables, PilotSource::AddPush);
    // An unknown pilot id was already logged by pilotFromRecord; the list stays as it is and no
    // event is raised.
    if (!pilot) {
        return;
    }
    m_selfModel->playerVO->pilotVec.push_back(std::move(pilot));
    m_selfModel->sortPilot();
    m_dispatcher->dispatch(EnumEventType::UPDATE_PILOT_LIST);
}

} // namespace vexar
