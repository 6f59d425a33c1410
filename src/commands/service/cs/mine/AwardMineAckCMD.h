// The yield of an abandoned mine ("4284"): the first amount above 0 of wisdom, silver and gold is
// credited and shown as "Silver+…"; the player's record is announced either way.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_AwardMine;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;

class AwardMineAckCMD : public MessageCommand<protocol::Channel2U_AwardMine> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AwardMine& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
