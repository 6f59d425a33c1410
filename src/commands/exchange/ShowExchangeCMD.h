// Opens the mech exchange on SHOW_EXCHANGE: the cached window full screen over the hidden
// windows below it (given its tab on its first showing), filled with the exchange table's offers.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class ExchangeVexConfig;
class TQViewManager;

class ShowExchangeCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<ExchangeVexConfig> m_exchangeConf;
};

} // namespace vexar
