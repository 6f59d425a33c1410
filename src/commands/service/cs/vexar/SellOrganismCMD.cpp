/*
 * Removes the sold mech from the self model by the database id in the answer, then announces the
 * change. The removal comes first so that listeners to UPDATE_PILOT_LIST find the mech already
 * gone.
 */
#include "commands/service/cs/vexar/SellOrganismCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/vexarcompose.pb.h"

namespace vexar {

void SellOrganismCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void SellOrganismCMD::answered(const protocol::Channel2U_SellOrganism& answer) {
    m_selfModel->removeVexar(static_cast<std::uint32_t>(answer.norgandbid()));
    m_dispatcher->dispatch(EnumEventType::UPDATE_PILOT_LIST);
}

} // namespace vexar
