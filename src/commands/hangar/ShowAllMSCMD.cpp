/*
 * Completes a copy of the request from the injected models and hands it to one of two windows,
 * chosen by the request's mode. The picker is filled inside the opening callback, while the hangar
 * is built, switched and filled after it is open.
 */
#include "commands/hangar/ShowAllMSCMD.h"

#include "configs/VexarConfig.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/hangar/HangarWnd.h"
#include "uis/mechpicker/AllMSForAbsorbWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <algorithm>

namespace vexar {

void ShowAllMSCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
    injector.inject(m_packModel);
    injector.inject(m_vexarConf);
}

void ShowAllMSCMD::execute(const ShowAllMSParam& request) {
    // The request arrives const, so the models' data goes into a copy, which showHangar fills
    // further.
    ShowAllMSParam filled = request;
    filled.player = m_selfModel->playerVO;
    if (request.mode == ShowAllMSParam::Mode::Hangar) {
        showHangar(filled);
    } else {
        openWindow<AllMSForAbsorbWnd>(*m_viewManager, {.modal = true},
                                      [&](AllMSForAbsorbWnd& picker) { picker.setData(filled); });
    }
}

void ShowAllMSCMD::showHangar(ShowAllMSParam& request) {
    // Must be read before openWindow makes the window, or a new hangar would miss its buildUI.
    const bool isNew = !cachedWindow<HangarWnd>();
    const auto hangar = openWindow<HangarWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        hangar->buildUI();
    }
    hangar->navicatTo(request.idx);
    request.fragments = m_packModel->fragments();
    // std::copy overwrites existing elements and adds none, so series must already have room for
    // everything vecSeries() holds.
    std::copy(m_vexarConf->vecSeries().begin(), m_vexarConf->vecSeries().end(), request.series.begin());
    request.owned = m_selfModel->arrOwnedMS;
    request.see = m_selfModel->arrSeeMS;
    hangar->setData(request);
}

} // namespace vexar
