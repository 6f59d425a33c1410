// The server's push of the levies made today (4240): the counter takes it without an event, so
// an open studio shows it at its next refresh.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_BuildAwardCount;
}

namespace vexar {

class SelfModel;

class BuildAwardCountCMD : public MessageCommand<protocol::Channel2U_BuildAwardCount> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BuildAwardCount& push) override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
