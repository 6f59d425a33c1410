// Sends every pending proof of purchase of the player in the game again (CHECK_PAY, raised after
// each ping while proofs are pending), oldest first, as their store holds them, leaving out those
// the server committed in this run; the records of other zones and players stay as they are. A
// proof of no started purchase kept while nobody was in the game is first named for this player
// and kept under its new id.
#pragma once

#include "models/PayReceiptStore.h"
#include "platform/container/TypedCommand.h"

#include <memory>
#include <optional>
#include <string>

namespace vexar {

class LoginModel;
class PingModel;
class SelfModel;
class SocketService;

class CheckPayCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::optional<PayReceiptStore::Receipts> keptNamed(const std::string& owner);

    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
