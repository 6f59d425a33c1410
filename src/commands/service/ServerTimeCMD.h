// Answer to the server's time message (S2U_NMID_ServerTime): sets the client's server clock.
#pragma once

#include "platform/container/Command.h"

#include <memory>

namespace vexar {

class PingModel;

class ServerTimeCMD : public platform::Command {
public:
    void inject(platform::Injector& injector) override;
    void execute(const platform::Event& event) override;

private:
    std::shared_ptr<PingModel> m_pingModel;
};

} // namespace vexar
