// Opens the talent upgrade window on SHOW_TALENTUPGRADE: the cached window, full screen over the
// hidden windows below it, shown before it is filled (filling asks its mediator for the list),
// then given the player's knowledge and the talent to upgrade.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/TalentUpgradeParam.h"

#include <memory>

namespace vexar {

class SelfModel;
class TQViewManager;

class ShowTalentUpgradeCMD : public platform::TypedCommand<TalentUpgradeParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const TalentUpgradeParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
