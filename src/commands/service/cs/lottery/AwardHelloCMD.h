// The lottery award's answer ("4492", Channel2U_AwardHello): closes the wait; a refusal shows the
// error.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AwardHello;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class AwardHelloCMD : public MessageCommand<protocol::Channel2U_AwardHello> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AwardHello& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
