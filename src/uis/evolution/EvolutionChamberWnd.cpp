/*
 * Switches between the four panes and hands the current chamber record to the one shown. Tab
 * changes arrive in navicatTo and a new record in setData; both go through selectPane, which
 * decides whether the charge pane may open. A refusal puts the tab bar back and sends a click
 * instead.
 */
#include "uis/evolution/EvolutionChamberWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/num/Number.h"
#include "platform/ui/TabBar.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/TabClass.h"
#include "uis/evolution/EvolutionChamberData.h"
#include "uis/evolution/TabCharge.h"
#include "uis/evolution/TabReset.h"
#include "uis/evolution/TabSmelt.h"
#include "uis/evolution/TabTraining.h"

#include <algorithm>

namespace vexar {
namespace {

// Has to match the place of TabCharge in the constructor's addTab calls, since panes are addressed
// by that index.
constexpr std::int32_t kChargePane = 3;
// 68 left of the close button.
constexpr std::int32_t kHelpX = 827;
constexpr std::int32_t kHelpY = 16;

} // namespace

EvolutionChamberWnd::EvolutionChamberWnd() {
    SwfHelper::getInstance().createBtn(s_commSwf(), "btn_help", "btnhelp", kHelpX + wideShift(), kHelpY,
                                       clickListener(), this);
    addTab(GlobalString::BTNNAME_TRAINING, RecordTab::of<TabTraining>());
    addTab(GlobalString::BTNNAME_SMELT, RecordTab::of<TabSmelt>());
    addTab(GlobalString::BTNNAME_RESET, RecordTab::of<TabReset>());
    addTab(GlobalString::BTNNAME_CHARGE, RecordTab::of<TabCharge>());
}

void EvolutionChamberWnd::navicatTo(const std::string& tabId) {
    if (m_reverting) {
        return;
    }
    const std::int32_t pane = platform::num::toInt32(platform::num::toNumber(tabId));
    // The record is passed on only after the pane has opened; before the first setData there is
    // none to pass.
    if (selectPane(pane) && record()) {
        passRecord(static_cast<std::size_t>(pane), *record());
    }
}

void EvolutionChamberWnd::setData(const std::shared_ptr<EvolutionChamberData>& data) {
    // Stored first, because selectPane reads the player's mechs from the kept record.
    RecordTabs::setData(data);
    if (const auto record = chamberData()) {
        selectPane(record->tabIndex);
    }
    // Asked again instead of using tabIndex: after a refusal the earlier pane is still shown, and
    // it is the one that needs the new data.
    const std::int32_t shown = getCurrTab();
    if (shown >= 0) {
        passRecord(static_cast<std::size_t>(shown), data);
    }
}

std::shared_ptr<EvolutionChamberData> EvolutionChamberWnd::chamberData() const {
    const auto* kept = record();
    return kept ? *kept : nullptr;
}

void EvolutionChamberWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    RecordTabs::clickHandler(click);
    if (click->targetName == "btnhelp") {
        dispatchClick(click, CLICK_HELP);
    }
}

bool EvolutionChamberWnd::selectPane(std::int32_t pane) {
    if (pane < 0) {
        return false;
    }
    if (pane == kChargePane && !hasAdvancedMech()) {
        refuseChargePane();
        return false;
    }
    return showTab(std::to_string(pane)).has_value();
}

// Missing data counts as no advanced mech, so the charge pane stays shut until a record with a
// player is there.
bool EvolutionChamberWnd::hasAdvancedMech() const {
    const auto record = chamberData();
    if (!record || !record->self || !record->self->playerVO) {
        return false;
    }
    const auto& mechs = record->self->playerVO->vexarVec;
    return std::any_of(mechs.begin(), mechs.end(), [](const auto& mech) { return mech && mech->plusLv > 0; });
}

void EvolutionChamberWnd::refuseChargePane() {
    // Screen ids are pane numbers as text, so "2" selects tab 2; without a navigator the first tab
    // is taken.
    const std::int32_t shown = _navigator ? platform::num::toInt32(platform::num::toNumber(_navigator->activeScreenID())) : 0;
    m_reverting = true;
    _tabBar->setSelectedIndex(shown);
    m_reverting = false;
    auto& pool = ObjectPool::getPool<ClickVO>();
    const std::shared_ptr<ClickVO> click = pool.borrowObject();
    dispatchClick(click, NO_ADVANCE_VEXAR);
    // The click goes back to the pool once dispatch returns, so a listener must not hold on to it.
    pool.returnObject(click);
}

} // namespace vexar
