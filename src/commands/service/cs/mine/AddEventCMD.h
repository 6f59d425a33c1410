// One new mine event ("4266"), put at the front of the log whatever its time.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_AddEvent;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class MineModel;

class AddEventCMD : public MessageCommand<protocol::Channel2U_AddEvent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AddEvent& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<MineModel> m_mineModel;
};

} // namespace vexar
