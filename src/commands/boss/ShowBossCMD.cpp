/*
 * Hands the current player record and boss record to BossFightWnd on every opening, cached or new,
 * and then leaves the refresh to the boss model.
 */
#include "commands/boss/ShowBossCMD.h"

#include "models/BossWarModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/boss/BossFightWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowBossCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_bossWarModel);
    injector.inject(m_selfModel);
}

void ShowBossCMD::execute() {
    openWindow<BossFightWnd>(*m_viewManager, {.modal = true}, [this](BossFightWnd& window) {
        window.setPlayervo(m_selfModel->playerVO);
        window.setData(m_bossWarModel->bossWarVO);
    });
    // Called last, so the window already has the stored record when an update starts.
    m_bossWarModel->onUpdate();
}

} // namespace vexar
