// Opens a VIP gift pack ("4327", U2Channel_OpenVipItem with the pack's item id, not its bag
// record's) behind the wait window; raised by the bag's use of a pack. No confirmation and no
// check of the VIP level: the server decides.
#pragma once

#include "platform/container/TypedCommand.h"
#include "models/vo/ItemVO.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class OpenVIPGiftReqCommand : public platform::TypedCommand<std::shared_ptr<ItemVO>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<ItemVO>& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
