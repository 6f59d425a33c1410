/*
 * Turns each opened stage id into a stage record of its own, hands it to the campaign model and
 * announces it. An id without a usable table entry is skipped and the rest still open.
 */
#include "commands/service/cs/battle/ActiveBattleCMD.h"

#include "configs/BattleConfig.h"
#include "enums/EnumBattleState.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/vo/BattleVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/battle.pb.h"

#include <string>

namespace vexar {

void ActiveBattleCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_battleModel);
    injector.inject(m_battleConf);
}

void ActiveBattleCMD::execute(const protocol::Channel2U_ActiveBattle& opened) {
    for (const std::int32_t id : opened.vactiveids()) {
        const auto base = m_battleConf->getBattle(static_cast<std::uint32_t>(id));
        if (!base || !BattleBaseVO::isKnownType(base->type)) {
            platform::logWarning("ActiveBattleCMD: stage " + std::to_string(id) +
                                 " is not a stage of the table; skipped");
            continue;
        }
        // A copy of the table entry, so that setting the state leaves the shared table as it was.
        auto stage = std::make_shared<BattleVO>(*base);
        stage->state = EnumBattleState::battlestate_active;
        m_battleModel->activeBattle(stage);
        // Rebuilt inside the loop, before the event, so that listeners find this stage already in
        // its family.
        m_battleModel->getBattleFamily(true);
        m_dispatcher->dispatch(EnumEventType::ACTIVE_BATTLE, stage);
    }
}

} // namespace vexar
