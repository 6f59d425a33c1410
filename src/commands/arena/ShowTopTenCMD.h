// Opens a new top-ten dialog on SHOW_TOPTEN, modal over the arena, and asks the game server for
// the list (no wait window: the dialog stays empty until the answer).
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class SocketService;
class TQViewManager;

class ShowTopTenCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
