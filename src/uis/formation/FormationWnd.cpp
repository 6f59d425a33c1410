/*
 * Registers the three tabs on construction and leaves making their panes to buildUI, which then
 * opens the placement pane.
 */
#include "uis/formation/FormationWnd.h"

#include "global/GlobalString.h"
#include "uis/common/TabClass.h"
#include "uis/formation/TabEmbattle.h"
#include "uis/formation/TabSupport.h"
#include "uis/formation/TabTech.h"

namespace vexar {
namespace {

constexpr double kTabBarX = 130;
constexpr double kTabBarY = 11;

} // namespace

FormationWnd::FormationWnd() {
    _tabBar->setPosition(kTabBarX, kTabBarY);
    // The order of these calls must match the pane constants: first EMBATTLE_PANE "0", then
    // TECH_PANE, then SUPPORT_PANE.
    addTab(GlobalString::BTNNAME_FORMATION, TabClass::of<TabEmbattle>());
    addTab(GlobalString::BTNNAME_TECH, TabClass::of<TabTech>());
    addTab(GlobalString::BTNNAME_SUPPORT, TabClass::of<TabSupport>());
}

void FormationWnd::buildUI() {
    buildTabs();
    navicatTo(EMBATTLE_PANE);
}

} // namespace vexar
