// Opens the market on SHOW_MARKET (after "gnakugroup" has loaded): the cached window when it was
// built with the limited shop as open or closed as it is now, else a new one (the old one
// disposed); full screen over the windows below. It gets every market row, the player's record
// and the limited shop's time left.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class PingModel;
class SelfModel;
class ShopConfig;
class TQViewManager;

class ShowMarketCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<ShopConfig> m_shopConf;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
};

} // namespace vexar
