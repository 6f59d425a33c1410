#include "commands/service/cs/vexar/SellOrganismCMD.h"

#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/vexarcompose.pb.h"

namespace vexar {

void SellOrganismCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
}

void SellOrganismCMD::execute(const protocol::Channel2U_SellOrganism& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    m_selfModel->removeVexar(static_cast<std::uint32_t>(answer.norgandbid()));
    m_dispatcher->dispatch(EnumEventType::UPDATE_PILOT_LIST);
}

} // namespace vexar
