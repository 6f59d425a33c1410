// Sends the learning of a talent book's talent into a free position of a pilot ("4206",
// U2Channel_LearnTalent) behind the wait window; raised by a pick in the talent list.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ShowAllTalentParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class TalentLearnReqCMD : public platform::TypedCommand<std::shared_ptr<AllTalentData>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<AllTalentData>& record) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
