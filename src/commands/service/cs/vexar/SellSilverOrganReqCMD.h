// Sells every silver mech ("4514", no body); raised by the mech preview's right button for a
// mech outside the series. No wait window.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class SocketService;

class SellSilverOrganReqCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
