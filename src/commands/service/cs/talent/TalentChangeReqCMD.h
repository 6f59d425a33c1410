// Sends the change of a pilot's talent for a talent book's ("4204", U2Channel_ChangeTalent)
// behind the wait window; raised by the OK of the talent list's change confirmation.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ShowAllTalentParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class TalentChangeReqCMD : public platform::TypedCommand<std::shared_ptr<AllTalentData>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<AllTalentData>& record) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
