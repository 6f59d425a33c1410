/*
 * Records how many help positions are open once the server has confirmed the opening, then has the
 * help formation redrawn.
 */
#include "commands/service/cs/formation/ActiveHelpTroopPosCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/formation.pb.h"

#include <string>

namespace vexar {

void ActiveHelpTroopPosCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void ActiveHelpTroopPosCMD::answered(const protocol::Channel2U_ActiveHelpTroopPos& answer) {
    // Positions count from 1; 0 or a number above the troop's size would make the stored count
    // meaningless, so the old one stays.
    if (answer.npos() < 1 || answer.npos() > static_cast<std::int32_t>(PlayerVO::HELP_TROOP_SIZE)) {
        platform::logWarning("ActiveHelpTroopPosCMD: help position " + std::to_string(answer.npos()) +
                             " does not exist; the answer is skipped");
        return;
    }
    // One number describes all the positions: a 3 means that three are open. It is replaced, not
    // added to.
    m_selfModel->playerVO->troopVec3ActivePos = answer.npos();
    m_dispatcher->dispatch(EnumEventType::UPDATE_FORMATION_HELP);
}

} // namespace vexar
