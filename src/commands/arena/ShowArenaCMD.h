// Opens the arena on SHOW_ARENA (raised after loading "arenagroup"): any fight screen and the
// scene go, the cached ArenaWnd (made when absent) is filled from the models and shown full
// screen, and the rank information is asked for behind the wait; from then on the city shows no
// guide arrow towards the arena.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
class MovieClip;
} // namespace platform

namespace vexar {

class ArenaModel;
class PingModel;
class SelfModel;
class SocketService;
class TQViewManager;

class ShowArenaCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SocketService> m_socketServ;
    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<platform::MovieClip> m_arrow;
};

} // namespace vexar
