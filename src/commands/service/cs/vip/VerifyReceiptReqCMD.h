// Sends a store's proof of purchase to the game server: an App Store receipt as 4498 on the iOS
// editions, a Google Play purchase as 4512 on "and_t". Outside store-review mode the proof is
// first added to the kept list in the protected store (PayReceiptStore, read and written in one
// transaction) and the store's transaction is finished only after that commit; CheckPayCMD sends
// it again until the server's answer removes it. A proof that cannot be kept is not sent: the
// storage alert shows and the store's transaction stays open, so the store offers it again. A
// proof kept already (the store offers a purchase again until it is finished) stays one record,
// is finished and not sent again here. A proof of a purchase started on this device is named for
// the player who started it and sent only in that player's session; one of no kept purchase that
// comes while nobody is in the game is kept without a name and named at the next check after a
// login.
#pragma once

#include "login/StoreReceipt.h"
#include "models/PingModel.h"
#include "platform/container/TypedCommand.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class LoginModel;
class SelfModel;
class SocketService;

class VerifyReceiptReqCMD : public platform::TypedCommand<StoreReceipt> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const StoreReceipt& proof) override;

private:
    // What keeping a proof came to.
    struct Kept {
        PingModel::PayReceipt record;
        bool already = false;
        bool ofOrder = false;
    };

    void keepAndSend(const StoreReceipt& proof, bool google);
    std::optional<Kept> keep(const StoreReceipt& proof, bool google, const std::optional<std::string>& player);
    void sendOnce(const StoreReceipt& proof, bool google);
    void storageAlert();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
