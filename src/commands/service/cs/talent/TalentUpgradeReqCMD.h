// Sends the upgrade of a talent by one level ("4160", U2Channel_UpGradeTalent) behind the wait
// window: a pilot's talent, or a book of the bag for the pilot 0. The materials are not named.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/TalentUpgradeParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class TalentUpgradeReqCMD : public platform::TypedCommand<TalentOperParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const TalentOperParam& operation) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
