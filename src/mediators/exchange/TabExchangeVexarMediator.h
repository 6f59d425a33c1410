// What pressing an exchange card does: with fewer of the cost item in the bag than the offer
// asks, an alert and nothing else; otherwise the preview of the offered thing with its exchange
// button, whose confirmation sends the exchange. An item group, which has no preview, goes to
// the confirmation at once.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/exchange/TabExchangeVexar.h"

#include <memory>

namespace vexar {

class ExchangeVexarVO;
class PackModel;

class TabExchangeVexarMediator : public WndMediator<TabExchangeVexar> {
public:
    TabExchangeVexarMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    void exchange(const ExchangeVexarVO& offer);
    bool ownsCost(const ExchangeVexarVO& offer) const;
    void preview(const ExchangeVexarVO& offer);

    std::shared_ptr<PackModel> m_packModel;
};

} // namespace vexar
