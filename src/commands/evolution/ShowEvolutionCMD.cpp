/*
 * Opens and, if new, builds the chamber, brings the smelting count up to date, then gathers the
 * player, VIP levels, item, time and experience table into one record. The window receives
 * everything through that single setData call, so the steps before it must be finished by then.
 */
#include "commands/evolution/ShowEvolutionCMD.h"

#include "configs/VexarExpConfig.h"
#include "configs/VipConfig.h"
#include "models/PackModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/evolution/EvolutionChamberData.h"
#include "uis/evolution/EvolutionChamberWnd.h"
#include "uis/evolution/TabCharge.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowEvolutionCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
    injector.inject(m_packModel);
    injector.inject(m_pingModel);
    injector.inject(m_vipConf);
    injector.inject(m_vexarExpConf);
}

// NOTE: the pane is selected once, by applying the record: a separate selection before it would
// ask for the charge pane a second time and, refused, alert twice.
void ShowEvolutionCMD::execute(const std::int32_t& pane) {
    const bool isNew = !cachedWindow<EvolutionChamberWnd>();
    const auto chamber = openWindow<EvolutionChamberWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        chamber->buildUI();
    }
    // Comes before setData, so that the pane is filled from the updated count.
    m_selfModel->updateSmeltCount(m_pingModel->serverTime());
    auto record = std::make_shared<EvolutionChamberData>();
    record->self = m_selfModel;
    record->middle = m_vipConf->middleTrainLevel();
    record->high = m_vipConf->highTrainLevel();
    record->top = m_vipConf->topTrainLevel();
    record->item = m_packModel->getItemByID(TabCharge::TRANSFORMER_ITEM);
    record->time = m_pingModel->serverTime();
    record->expConf = m_vexarExpConf;
    // Pane 0 is a real choice, so only negative numbers keep the current one. With 2 the record
    // names 2; with -1 it names what getCurrTab gives, asked after buildUI so that a new chamber
    // already has its panes.
    record->tabIndex = pane >= 0 ? pane : chamber->getCurrTab();
    chamber->setData(record);
}

} // namespace vexar
