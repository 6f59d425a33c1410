/*
 * Returns a mech to its starting values after the server grants a reset, then updates what depends
 * on them. The mech is changed first, the player's mechs are sorted next, and the alert and pane
 * refresh come last, so listeners find the model already settled.
 */
#include "commands/service/cs/evolution/ResetVexarCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/MessageVO.h"
#include "configs/AdvanceConfig.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarExpVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/chamber.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void ResetVexarCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_advanceConf);
    injector.inject(m_vexarExpConf);
}

void ResetVexarCMD::answered(const protocol::Channel2U_ResetOrgan& answer) {
    const auto mech = m_selfModel->playerVO->getVexarByDBID(static_cast<std::uint32_t>(answer.norgandbid()));
    if (!mech) {
        platform::logWarning("ResetVexarCMD: no mech " + std::to_string(answer.norgandbid()));
        return;
    }
    // This must precede the sort, which would otherwise work with the mech's old level.
    reset(*mech);
    m_selfModel->orderVexarByPower();
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::RESET_SCUSS);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
    m_dispatcher->dispatch(EnumEventType::UPDATE_RESETMS);
}

void ResetVexarCMD::reset(VexarVO& mech) const {
    const auto quality = static_cast<std::int32_t>(mech.quality);
    mech.level = 1;
    mech.plusLv = 0;
    // The two cached rows have to follow plusLv: advance level 0 takes row 0 as current and row 1
    // as next. Left alone, they would still describe the level before the reset.
    mech.plusLvData = m_advanceConf->getAdvanceByLv(quality, 0);
    mech.plusNextLvData = m_advanceConf->getAdvanceByLv(quality, 1);
    mech.allLevelExp = 0;
    mech.exp = 0;
    const auto first = m_vexarExpConf->getMaxExp(1);
    // Qualities count from 1 and vecExp from 0, so quality 3 reads entry 2. A missing row for
    // level 1, or a quality outside 1 to QUALITY_COUNT, gives a maxExp of 0 instead of a read
    // outside the array.
    const bool known = first && quality >= 1 && quality <= static_cast<std::int32_t>(VexarExpVO::QUALITY_COUNT);
    mech.maxExp = known ? first->vecExp[static_cast<std::size_t>(quality - 1)] : 0;
}

} // namespace vexar
