// What the war map's bodyless requests do: the id alone to the game server, without a wait
// window and without an answer awaited. Each request is its own class over this.
#pragma once

#include "platform/container/Injector.h"
#include "platform/container/TypedCommand.h"
#include "services/SocketService.h"

#include <memory>

namespace vexar {

template <const auto& Id> class GuildWarMapRequestCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override { injector.inject(m_socketServ); }
    void execute() override { m_socketServ->send(Id); }

private:
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
