// The answer to refreshing ("4198", Channel2U_RefrashPilot): accepted, the slot it names loses
// its offer and waits until the new end time (its state number stays), then UPDATE_RECRUIT; an
// index that names no slot (4, after refreshing all) changes nothing, the slot list following
// from the server. Refused: the error code's text.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_RefrashPilot;
}

namespace vexar {

class SelfModel;

class RefreshRecruitAckCMD : public MessageCommand<protocol::Channel2U_RefrashPilot> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_RefrashPilot& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
