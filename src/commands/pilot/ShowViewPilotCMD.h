// Opens the pilot preview on SHOW_VIEWPILOT: the cached window, as a dialog over the dimmed
// windows below it, filled with the request.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ViewPilotParam.h"

#include <memory>

namespace vexar {

class TQViewManager;

class ShowViewPilotCMD : public platform::TypedCommand<ViewPilotParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ViewPilotParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
