// The honour shop's mediator: an exchange asked for after its confirmation (the server checks the
// price and the limits), the preview of what a card gives, the redraws after a purchase or a new
// day and of the prestige, and the way back to the arena (return) or the city (close).
#pragma once

#include "mediators/WndMediator.h"
#include "uis/honorshop/ExchangeAwardWnd.h"

#include <memory>

namespace vexar {

class HonorShopVO;
class SelfModel;

class ExchangeAwardWndMediator : public WndMediator<ExchangeAwardWnd> {
public:
    ExchangeAwardWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void confirmExchange(const HonorShopVO& entry);
    void preview(const HonorShopVO& entry);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
