// Asks the game server to put a pair on a help position, or to empty it for dbid 0 ("4476"),
// behind the wait window. A position outside 1 to 7 sends nothing.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/TroopVexarParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class SetHelpTroopVexarReqCMD : public platform::TypedCommand<HelpTroopVexarParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const HelpTroopVexarParam& change) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
