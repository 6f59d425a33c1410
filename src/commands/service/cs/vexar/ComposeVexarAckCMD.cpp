/*
 * Brings the player's pairing of mech and pilot in line with a compose answer, creating the pair
 * if its id is new. The static counter behind s_count spans several answers and holds back the
 * sort until it has run down. Troop power is read before the pair changes, so that the closing
 * effect can be given the old value.
 */
#include "commands/service/cs/vexar/ComposeVexarAckCMD.h"

#include "configs/PilotConfig.h"
#include "enums/EnumEventType.h"
#include "global/NewLoginHooks.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/vexarcompose.pb.h"

#include <cmath>

namespace vexar {

// Returns a reference, so callers read and change the same counter. The login hook, registered on
// the first call, sets it back to 0.
std::int32_t& ComposeVexarAckCMD::s_count() {
    static std::int32_t count = 0;
    [[maybe_unused]] static const bool hooked = NewLoginHooks::add("ComposeVexarAckCMD", [] { count = 0; });
    return count;
}

void ComposeVexarAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_pilotConf);
}

void ComposeVexarAckCMD::execute(const protocol::Channel2U_ComposeVexar& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    // Counted before the payload is looked at, so a success without a tvexar lowers the counter
    // too.
    --s_count();
    if (!answer.has_tvexar()) {
        return;
    }
    const protocol::msgVexar& record = answer.tvexar();
    PlayerVO& player = *m_selfModel->playerVO;
    const auto mechDBID = static_cast<std::uint32_t>(record.norganismdbid());
    const bool inMainTroop = player.checkVexarInMainTroop(mechDBID);
    // The 0 for a mech outside the main troop is never shown, as the effect below is raised only
    // when inMainTroop is true.
    const std::int32_t powerBefore = inMainTroop ? player.getTroopPower() : 0;

    auto pair = player.getVexarWithPilotByDBID(static_cast<std::uint32_t>(record.ndbid()));
    // The new pair enters the list before it is filled. The list and this pointer share one
    // object, so the assignments below reach both.
    if (!pair) {
        pair = std::make_shared<VexarWithPilotVO>();
        player.vexarWithPilotVec.push_back(pair);
    }
    pair->dbID = static_cast<std::uint32_t>(record.ndbid());
    pair->endTime = record.nendtime();
    pair->vexarDBID = mechDBID;
    pair->vexar = player.getVexarByDBID(mechDBID);
    pair->pilotDBID = static_cast<std::uint32_t>(record.npilotdbid());
    // Pilot id 0 means that none of the player's pilots is assigned, and the configured default
    // pilot takes the place.
    pair->pilot = pair->pilotDBID == 0 ? m_pilotConf->defaultPilot() : player.getPilotByDBID(record.npilotdbid());
    pair->pos = record.epos();
    pair->startTime = record.nstatetime();
    pair->state = record.estate();
    if (const auto& mech = pair->vexar) {
        // The fraction is cut off, not rounded: a base of 100 at level 3 with a growth of 12.5 is
        // 137.5 and gives 137.
        pair->maxHP = platform::num::toInt32(std::trunc(mech->baseMaxHP + mech->level * mech->hpGrowth));
        pair->maxSP = mech->skill ? mech->skill->maxSP : 0;
    } else {
        pair->maxHP = 0;
        pair->maxSP = 0;
    }
    // Runs for an existing pair as well, so each applied answer sets HP to full and SP to 0.
    pair->currHP = pair->maxHP;
    pair->currSP = 0;

    // Starting from a count of 3, the answers leave 2, 1 and 0, and only the third sorts. An
    // answer that arrives at count 0 leaves -1 and sorts as well.
    if (s_count() <= 0) {
        m_selfModel->orderVexarByPower();
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_PILOT_LIST);
    m_dispatcher->dispatch(EnumEventType::REMOVE_ALLPILOT);
    // The guide moves on only once a pilot of the player's own is in the pair; the default pilot
    // does not count.
    if (pair->pilotDBID != 0) {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    }
    if (inMainTroop) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, powerBefore);
    }
}

} // namespace vexar
