// Sells bag items ("4202", U2Channel_SellItem with the item's id and the count) behind the wait
// window; raised by the sale dialog's confirm. The server checks the count and the price.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ItemCountParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class SellItemReqCMD : public platform::TypedCommand<ItemCountParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ItemCountParam& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
