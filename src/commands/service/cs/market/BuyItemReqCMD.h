// Asks the game server to buy ("4246", U2Channel_BuyItem) a number of units of a market row, by
// the row's own id, behind the wait window. Raised by the buy window (1 to 99 units) and by the
// market for a limited offer (one unit).
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ItemCountParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class BuyItemReqCMD : public platform::TypedCommand<ItemCountParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ItemCountParam& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
