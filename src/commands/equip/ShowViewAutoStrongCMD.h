// Opens the auto-strengthen result on SHOW_AUTOSTRONG: the cached window with the run's rows,
// full screen over the hidden firm.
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
