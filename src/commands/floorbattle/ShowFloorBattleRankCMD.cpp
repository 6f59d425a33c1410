/*
 * Shows the floor ranking from whatever the client holds and refreshes it afterwards when needed.
 * The window opens first, so the player does not wait on the server; the request goes out only if
 * SelfModel finds the list stale at the current server time.
 */
#include "commands/floorbattle/ShowFloorBattleRankCMD.h"

#include "enums/EnumRankType.h"
#include "global/GlobalVar.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/RankIds.h"
#include "uis/floorbattle/FloorBattleRankWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowFloorBattleRankCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
    injector.inject(m_battleModel);
}

void ShowFloorBattleRankCMD::execute() {
    const auto floors = m_selfModel->rankListDict.find(EnumRankType::ranktype_floor);
    // Points into the cached dictionary rather than copying the list; null stands for no cached
    // list.
    const FloorBattleRankWnd::Rows* rows = floors != m_selfModel->rankListDict.end() ? &floors->second : nullptr;
    openWindow<FloorBattleRankWnd>(*m_viewManager, {.modal = true, .hideOthers = false}, [&](FloorBattleRankWnd& window) {
        window.setData(rows, m_selfModel->playerVO, m_battleModel->climbFloorData);
    });
    if (!m_selfModel->isRankListFresh(EnumRankType::ranktype_floor, GlobalVar::g_ServerTime)) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_Rank_Req, EnumRankType::ranktype_floor);
    }
}

} // namespace vexar
