/*
 * Hands openWindow a callback that fills the window with the families, and only after that call
 * raises the chained request, so the next link's dispatch comes once the window has been opened.
 */
#include "commands/transcript/ShowTranscriptFamilyCMD.h"

#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "uis/transcript/TranscriptFamilyWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowTranscriptFamilyCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_battleModel);
}

void ShowTranscriptFamilyCMD::execute(const std::shared_ptr<LoadGroupVO>& chain) {
    openWindow<TranscriptFamilyWnd>(*m_viewManager, {.modal = true},
                                    [this](TranscriptFamilyWnd& window) { window.setData(m_battleModel->getBattleFamily()); });
    // A null chain is a plain opening with nothing to follow.
    if (chain) {
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, chain);
    }
}

} // namespace vexar
