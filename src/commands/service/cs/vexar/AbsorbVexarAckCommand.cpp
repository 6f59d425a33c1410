/*
 * Applies an absorb's result in a fixed order: note the old troop power, update the absorbing
 * mech, remove the materials, sort, then raise the events. Nothing is remembered from the request;
 * the ids in the answer alone decide which mechs change.
 */
#include "commands/service/cs/vexar/AbsorbVexarAckCommand.h"

#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/common.pb.h"
#include "protocol/mechgrowth.pb.h"

#include <optional>

namespace vexar {

void AbsorbVexarAckCommand::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_vexarExpConf);
}

// An answer without the absorbing mech, or naming one the player does not own, still takes the
// absorbed mechs away: the server has consumed them.
void AbsorbVexarAckCommand::execute(const protocol::Channel2U_OrganSuck& answer) {
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    PlayerVO& player = *m_selfModel->playerVO;
    // Reading torganism() while it is unset is allowed, as protobuf then returns the default
    // message. The lookups that use this id are guarded by has_torganism().
    const auto dbid = static_cast<std::uint32_t>(answer.torganism().ndbid());
    // Must be read before the mech changes, because the last event carries the power from before
    // the absorb. An empty value means no effect is due, which keeps that case apart from an old
    // power of 0.
    std::optional<std::int32_t> oldPower;
    if (answer.has_torganism() && player.checkVexarInMainTroop(dbid)) {
        oldPower = player.getTroopPower();
    }
    const auto target = answer.has_torganism() ? player.getVexarByDBID(dbid) : nullptr;
    if (target) {
        target->level = answer.torganism().nlevel();
        target->allLevelExp = answer.torganism().nexp();
        target->updateLevelExp(*m_vexarExpConf);
    } else {
        platform::logWarning("AbsorbVexarAckCommand: the answer names no owned mech that absorbed");
    }
    for (const std::int32_t material : answer.vmeterials()) {
        m_selfModel->removeVexar(static_cast<std::uint32_t>(material));
    }
    // Sorts after the update and the removals, so that the order reflects the new values before
    // UPDATE_VEXAR_LIST goes out.
    m_selfModel->orderVexarByPower();
    m_dispatcher->dispatch(EnumEventType::ABSORB_SCUSS);
    m_dispatcher->dispatch(EnumEventType::UPDATE_VEXAR_LIST);
    if (oldPower) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, *oldPower);
    }
}

} // namespace vexar
