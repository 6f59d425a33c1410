/*
 * Carries out a successful advance on the mech object that the player lookup returns, so the
 * UPDATE_VEXAR payload already has the new level and table rows. The old troop power is read
 * first, the consumed twin leaves after the mech's own events, and the power effect comes last.
 * Both the normal path and the one for a mech not held go through removeTwin.
 */
#include "commands/service/cs/vexar/AdvancedOrganismAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "configs/AdvanceConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/AdvanceVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/mechgrowth.pb.h"

#include <optional>

namespace vexar {

void AdvancedOrganismAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_advanceConf);
}

// Silver and the bag change by the server's own pushes; the list keeps its order.
void AdvancedOrganismAckCMD::answered(const protocol::Channel2U_AdvancedOrganism& answer) {
    PlayerVO& player = *m_selfModel->playerVO;
    const auto dbid = static_cast<std::uint32_t>(answer.norgandbid());
    const auto mech = player.getVexarByDBID(dbid);
    if (!mech) {
        platform::logWarning("AdvancedOrganismAckCMD: no owned mech " + std::to_string(dbid) +
                             " to advance; the twin the server consumed still leaves");
        // Here the event depends on a mech having really left; the normal path below raises it in
        // either case.
        if (removeTwin(answer)) {
            m_dispatcher->dispatch(EnumEventType::UPDATE_PILOT_LIST);
        }
        return;
    }
    // Taken before plusLv changes, since SHOW_ZHANLIEFFECT is given the old power. It stays empty
    // for a mech outside the main troop.
    std::optional<std::int32_t> oldPower;
    if (player.checkVexarInMainTroop(dbid)) {
        oldPower = player.getTroopPower();
    }
    const auto quality = static_cast<std::int32_t>(mech->quality);
    mech->plusLv = answer.norganpluslv();
    mech->plusLvData = m_advanceConf->getAdvanceByLv(quality, mech->plusLv);
    // At the top level there is no next row, and null stands for that. With maxAdvLv 5, a mech at
    // plusLv 4 gets the row of level 5, and one at plusLv 5 gets null.
    mech->plusNextLvData =
        mech->plusLv < mech->maxAdvLv ? m_advanceConf->getAdvanceByLv(quality, mech->plusLv + 1) : nullptr;
    m_dispatcher->dispatch(EnumEventType::UPDATE_VEXAR, mech);
    m_dispatcher->dispatch(EnumEventType::EFFECT_ADVANCE);
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    removeTwin(answer);
    m_dispatcher->dispatch(EnumEventType::UPDATE_PILOT_LIST);
    if (oldPower) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, *oldPower);
    }
}

// An id of 0 means that no twin was consumed, and the && then skips the removal altogether.
bool AdvancedOrganismAckCMD::removeTwin(const protocol::Channel2U_AdvancedOrganism& answer) {
    return answer.nmeterialorgan() != 0 &&
           m_selfModel->removeVexar(static_cast<std::uint32_t>(answer.nmeterialorgan())) != nullptr;
}

} // namespace vexar
