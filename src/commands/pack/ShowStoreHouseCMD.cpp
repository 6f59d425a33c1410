/*
 * Builds the bag window once and refills it at every opening. The cache is checked before
 * openWindow, since afterwards a new window could no longer be told from a reused one.
 */
#include "commands/pack/ShowStoreHouseCMD.h"

#include "models/PackModel.h"
#include "platform/container/Injector.h"
#include "uis/pack/PackWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowStoreHouseCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_packModel);
}

void ShowStoreHouseCMD::execute() {
    const bool isNew = !cachedWindow<PackWnd>();
    const auto window = openWindow<PackWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    window->setData(m_packModel->getPackNoPartItem());
}

} // namespace vexar
