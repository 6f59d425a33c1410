// Opens boxes ("4484", U2Channel_OpenItemEx with the box's id and how many) behind the wait
// window; raised by the box-opening dialog's confirm and by the bag for a single box. Whether
// the boxes open is the server's decision.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/OpenItemExParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class OpenItemExReqCMD : public platform::TypedCommand<OpenItemExParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const OpenItemExParam& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
