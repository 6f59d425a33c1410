// Opens the honour shop on SHOW_EXCHANGEAWARD, full screen over the arena: the cached
// ExchangeAwardWnd (made when absent) with the player's prestige and the shop's entries, at the
// page it showed last; before the server's first buy-count list the shop is empty.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class HonorShopModel;
class SelfModel;
class TQViewManager;

class ShowExchangeAwardCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<HonorShopModel> m_honorShopModel;
};

} // namespace vexar
