// Opens the pilot list on SHOW_ALLPILOT: the cached window, full screen over the hidden windows
// below it, set to the request's mode, caption and mech (0 without one) and filled from the
// player's record.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ShowAllPilotParam.h"

#include <memory>

namespace vexar {

class SelfModel;
class TQViewManager;

class ShowAllPilotCMD : public platform::TypedCommand<ShowAllPilotParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ShowAllPilotParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
