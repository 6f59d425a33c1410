// Sends the copy of a pilot's talent into a talent book ("4162", U2Channel_RecordTalent) behind
// the wait window; raised by the OK of the talent pane's copy confirmation.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/TalentUpgradeParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class TalentCopyReqCMD : public platform::TypedCommand<TalentOperParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const TalentOperParam& operation) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
