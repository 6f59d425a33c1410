#include "commands/hangar/ShowAllMSCMD.h"

#include "configs/VexarConfig.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "uis/hangar/HangarWnd.h"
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
    if (request.mode != ShowAllMSParam::Mode::Hangar) {
        platform::logWarning("ShowAllMSCMD: the mech picker is not built; nothing opens for " + request.btn);
        return;
    }
    const bool isNew = !cachedWindow<HangarWnd>();
    const auto hangar = openWindow<HangarWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        hangar->buildUI();
    }
    hangar->navicatTo(request.idx);
    ShowAllMSParam filled = request;
    filled.player = m_selfModel->playerVO;
    filled.fragments = m_packModel->fragments();
    std::copy(m_vexarConf->vecSeries().begin(), m_vexarConf->vecSeries().end(), filled.series.begin());
    filled.owned = m_selfModel->arrOwnedMS;
    filled.see = m_selfModel->arrSeeMS;
    hangar->setData(filled);
}

} // namespace vexar
