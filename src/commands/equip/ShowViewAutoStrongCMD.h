// Opens the auto-strengthen result on SHOW_AUTOSTRONG: the cached window with the run's rows,
// a modal dialog over the firm, which stays in sight beneath it.
#pragma once

#include "models/vo/AutoStrongVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>
#include <vector>

namespace vexar {

class TQViewManager;

class ShowViewAutoStrongCMD : public platform::TypedCommand<std::vector<AutoStrongVO>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::vector<AutoStrongVO>& steps) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
