/*
 * Copies the server's player data into the shared PlayerVO and announces it through the
 * dispatcher. Execution runs in two stages, split by the check for a fight result: what stands
 * before the check is applied on each push, the rest only when no result is held. Old values are
 * read before they are overwritten, since the toast and the level-up test compare old with new.
 */
#include "commands/service/cs/UserDataCMD.h"

#include "commands/service/cs/PushToast.h"
#include "configs/PlayerExpConfig.h"
#include "configs/TitleConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/player.pb.h"

#include <limits>

namespace vexar {

void UserDataCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_fightModel);
    injector.inject(m_playerExpConf);
    injector.inject(m_titleConfig);
}

void UserDataCMD::execute(const protocol::Channel2U_UserData& data) {
    const std::shared_ptr<PlayerVO> player = m_selfModel->playerVO;
    player->star = data.nstar();
    player->prestige = data.nprestige();
    openHelpTroop(*player, data.nlevel());
    // The level is not written on this path, so a level gained during a fight still counts as a
    // rise when a later push gets past this check.
    if (m_fightModel->fightResult) {
        return;
    }
    player->title = m_titleConfig->getTitle(data.ntitle());
    const std::int32_t oldLevel = player->level;
    applyLevel(*player, data);
    player->friendpoint = data.nfriendpoint();
    player->honor = data.nhoner();
    // Needs the old yueli, so it must run before the assignment below.
    PushToast::showDifference(*m_dispatcher, GlobalString::YUELI, player->yueli, data.nyueli());
    player->yueli = data.nyueli();
    m_dispatcher->dispatch(EnumEventType::UPDATE_SELFINFO, player);
    if (data.nlevel() > oldLevel) {
        m_selfModel->upgradeVexars();
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWUPGRADE, oldLevel);
        m_dispatcher->dispatch(EnumEventType::UPDATE_BATTLE);
        m_dispatcher->dispatch(EnumEventType::UPDATE_VEXAR_LIST);
    }
}

void UserDataCMD::openHelpTroop(PlayerVO& player, std::int32_t level) {
    // Five or more are open only when positions were bought; the level does not touch those.
    if (player.troopVec3ActivePos >= static_cast<std::int32_t>(HELP_TROOP_LEVELS.size()) + 1) {
        return;
    }
    // The thresholds ascend and the loop runs on, so the last one reached wins: level 45 passes
    // 20, 30 and 40 and leaves 3. Below 20 the stored count stays as it was.
    for (std::size_t i = 0; i < HELP_TROOP_LEVELS.size(); ++i) {
        if (level >= HELP_TROOP_LEVELS[i]) {
            player.troopVec3ActivePos = static_cast<std::int32_t>(i) + 1;
        }
    }
}

void UserDataCMD::applyLevel(PlayerVO& player, const protocol::Channel2U_UserData& data) const {
    const std::int32_t level = data.nlevel();
    player.level = level;
    // The ladder's totals are cumulative: the level spans from the previous level's total to its
    // own. In doubles, so that the last level's unbounded total cannot overflow.
    const std::int32_t previous = level == std::numeric_limits<std::int32_t>::min() ? level : level - 1;
    const double base = m_playerExpConf->getMaxExp(previous);
    // With totals of 100 for level 4 and 250 for level 5, 180 experience at level 5 gives currExp
    // 80 and maxExp 150.
    player.currExp = platform::num::toInt32(data.nexp() - base);
    player.maxExp = platform::num::toInt32(m_playerExpConf->getMaxExp(level) - base);
}

} // namespace vexar
