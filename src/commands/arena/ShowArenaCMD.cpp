/*
 * Clears the fight and the scene layer, fills ArenaWnd in the openWindow callback from what the
 * models hold at that moment, and only then sends the rank request. The stored rank and
 * challengers therefore show first, and execute() does not wait for the answer.
 */
#include "commands/arena/ShowArenaCMD.h"

#include "enums/EnumEventType.h"
#include "models/ArenaModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/ArenaIds.h"
#include "uis/arena/ArenaWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowArenaCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_socketServ);
    injector.inject(m_arenaModel);
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
    injector.inject("mc_arrow", m_arrow);
}

void ShowArenaCMD::execute() {
    m_dispatcher->dispatch(EnumEventType::REMOVE_FIGHT);
    m_viewManager->removeAll(TQViewManager::SCENE_LAYER, {.release = true});
    openWindow<ArenaWnd>(*m_viewManager, {.modal = true}, [this](ArenaWnd& window) {
        window.setData(m_selfModel->playerVO, m_arenaModel->selfRank, m_arenaModel->nbuychallengecount,
                       m_pingModel->serverTime());
        window.setChallengers(m_arenaModel->challengerVec);
    });
    // Raised before the send, so that the wait is asked for before an answer can come in.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_PKRankInfo);
    // Read by ShowCityCMD::placeArrow(), where it matters at level 12 only.
    m_selfModel->clickedArena = true;
    // ShowCityCMD injects its arrow under the same name, mc_arrow; a null one is skipped.
    if (m_arrow) {
        m_arrow->removeFromParent();
    }
}

} // namespace vexar
