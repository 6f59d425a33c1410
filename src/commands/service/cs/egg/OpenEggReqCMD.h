// Opens one or ten eggs of a quality ("4425", U2Channel_OpenUserEgg) behind the wait window:
// empties the batch of hatched mechs and sets the replies expected, here and in the pairing
// answer, to the eggs asked for. The windows test the mech limit and the price before they ask;
// the server charges and reports it in each reply.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/egg/OpenEggParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class OpenEggReqCMD : public platform::TypedCommand<OpenEggParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const OpenEggParam& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
