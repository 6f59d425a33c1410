// Opens the VIP window on SHOW_VIP, full screen over the windows below, filled from the player
// record and the VIP table.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class SelfModel;
class TQViewManager;
class VipConfig;

class ShowVipCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VipConfig> m_vipConfig;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
