// Tells the game server that a fight's show is over (message 4115, no body); after an arena
// fight the next free challenge is 600 seconds from now.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace vexar {

class FightModel;
class PingModel;
class SelfModel;
class SocketService;

class FightEndCMD : public platform::TypedCommand<platform::NoData> {
public:
    static constexpr double ARENA_COOLDOWN_SECONDS = 600;

    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<SocketService> m_socketServ;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
};

} // namespace vexar
