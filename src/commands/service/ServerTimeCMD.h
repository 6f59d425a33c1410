// Answer to the server's time message (S2U_NMID_ServerTime): sets the client's server clock.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_ServerTime;
}

namespace vexar {

class PingModel;

class ServerTimeCMD : public MessageCommand<protocol::Channel2U_ServerTime> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ServerTime& message) override;

private:
    std::shared_ptr<PingModel> m_pingModel;
};

} // namespace vexar
