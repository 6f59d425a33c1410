/*
 * Turns away a null stage with a warning before a window is opened; otherwise the player record
 * and the stage go to the window together in the fill callback.
 */
#include "commands/transcriptsel/ShowTranscriptSelCMD.h"

#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "uis/transcriptsel/TranscriptSelWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowTranscriptSelCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
}

void ShowTranscriptSelCMD::execute(const std::shared_ptr<BattleVO>& stage) {
    if (!stage) {
        platform::logWarning("ShowTranscriptSelCMD: no stage to show");
        return;
    }
    // The lambda holds stage by reference, so it may run only while execute is still active.
    openWindow<TranscriptSelWnd>(*m_viewManager, {.modal = true},
                                 [&](TranscriptSelWnd& window) { window.setData(m_selfModel->playerVO, stage); });
}

} // namespace vexar
