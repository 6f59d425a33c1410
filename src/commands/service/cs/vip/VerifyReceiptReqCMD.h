// Sends a store's proof of purchase to the game server: an App Store receipt as 4498 on the iOS
// editions, a Google Play purchase as 4512 on "and_t". Outside store-review mode the proof is
// first committed to the protected store as a pending record (PayReceiptStore) and the store's
// transaction is finished only after that commit; CheckPayCMD sends it again until the server's
// answer removes it. A proof that cannot be kept stays pending for this run, leaves the store's
// transaction open (the store offers it again) and shows the storage alert. A proof that is
// pending already is sent under its record's id, never kept twice. One that comes while nobody
// is in the game is kept without a name and named at the next check after a login.
#pragma once

#include "login/StoreReceipt.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class LoginModel;
class PingModel;
class SelfModel;
class SocketService;

class VerifyReceiptReqCMD : public platform::TypedCommand<StoreReceipt> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const StoreReceipt& proof) override;

private:
    void keepAndSend(const StoreReceipt& proof, bool google);
    void sendOnce(const StoreReceipt& proof, bool google);
    std::string newId(const std::string& owner) const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
