// The game server's verdict on a proof of purchase (4499 for App Store receipts, 4513 for Google
// Play purchases, both Channel2U_IOSPay): nret 0 says the server has committed the purchase, so
// the pending record of that strid goes, from memory and from the protected store. When the
// store cannot take the removal, the record is not sent again in this run and the next start of
// pinging removes it before anything is sent. Any other code leaves it pending, to be sent again
// at the next check.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_IOSPay;
}

namespace vexar {

class PingModel;

class VerifyReceiptAckCMD : public MessageCommand<protocol::Channel2U_IOSPay> {
public:
    static constexpr std::int32_t COMMITTED = 0;

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_IOSPay& answer) override;

private:
    std::shared_ptr<PingModel> m_pingModel;
};

} // namespace vexar
