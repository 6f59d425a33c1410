/*
 * Opens the skill popup as a modal dialog that leaves the windows below visible, filled with the
 * mech the event carries, so no model has to be injected.
 */
#include "commands/rurud/ShowViewSkillCMD.h"

#include "platform/container/Injector.h"
#include "uis/rurud/ViewSkillWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowViewSkillCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowViewSkillCMD::execute(const std::shared_ptr<VexarVO>& mech) {
    openWindow<ViewSkillWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                             [&](ViewSkillWnd& window) { window.setData(mech); });
}

} // namespace vexar
