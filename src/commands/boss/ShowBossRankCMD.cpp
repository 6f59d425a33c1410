/*
 * Shows the ranking dialog with the boss record of the model; a missing ranking is asked for
 * through an event on the dispatcher, not through the socket service directly.
 */
#include "commands/boss/ShowBossRankCMD.h"

#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/BossWarIds.h"
#include "uis/boss/BossFightRankWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowBossRankCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_bossWarModel);
}

void ShowBossRankCMD::execute() {
    const auto window = openWindow<BossFightRankWnd>(*m_viewManager, {.modal = true, .hideOthers = false});
    const auto& record = m_bossWarModel->bossWarVO;
    // Tests whether vecRank is set, not whether it has rows, so a ranking that arrived empty is
    // not asked for again.
    if (!record->vecRank) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_AttackWorldBoss_Rank);
    }
    // The record is passed on even while its ranking is unset.
    window->setData(record);
}

} // namespace vexar
