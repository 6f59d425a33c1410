// The whole mine event log ("4252"): a new log object, filled oldest first so that it stands newest
// first; events of other kinds are dropped.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_AllEvent;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class MineModel;

class AllEventCMD : public MessageCommand<protocol::Channel2U_AllEvent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AllEvent& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<MineModel> m_mineModel;
};

} // namespace vexar
