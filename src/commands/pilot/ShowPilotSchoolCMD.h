// Opens the pilot school on SHOW_SCHOOL: the cached window, full screen over the hidden windows
// below it, filled with the school's slots and the server time, so the cooldowns show at once.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class PingModel;
class SelfModel;
class TQViewManager;

class ShowPilotSchoolCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
};

} // namespace vexar
