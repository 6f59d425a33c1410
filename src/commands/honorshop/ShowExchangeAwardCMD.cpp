/*
 * Refills the window from the two models on each opening, so a cached window also takes the
 * current player record and shop entries.
 */
#include "commands/honorshop/ShowExchangeAwardCMD.h"

#include "models/HonorShopModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/honorshop/ExchangeAwardWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowExchangeAwardCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
    injector.inject(m_honorShopModel);
}

void ShowExchangeAwardCMD::execute() {
    openWindow<ExchangeAwardWnd>(*m_viewManager, {.modal = true}, [this](ExchangeAwardWnd& window) {
        // The player's record is set before the entries, on new and cached windows alike.
        window.setPlayervo(m_selfModel->playerVO);
        window.setData(m_honorShopModel->data);
    });
}

} // namespace vexar
