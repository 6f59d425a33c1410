// Opens the top-up window on SHOW_TOPUP, full screen over the windows below: the claimed gifts
// first, then the next VIP level's row, the player record, the products and the server time.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class PayConfig;
class PingModel;
class SelfModel;
class TQViewManager;
class VipConfig;

class ShowTopupCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VipConfig> m_vipConfig;
    std::shared_ptr<PayConfig> m_payConfig;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
