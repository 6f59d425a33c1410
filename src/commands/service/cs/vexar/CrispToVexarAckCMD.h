// The answer to composing a mech from its fragments ("4460", Channel2U_CrispToVexar): the wait
// window goes, then the success text with the mech's name, or the error text of the result code.
// The new mech and the fragments' new count come by their own pushes.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_CrispToVexar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class CrispConfig;

class CrispToVexarAckCMD : public MessageCommand<protocol::Channel2U_CrispToVexar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_CrispToVexar& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<CrispConfig> m_crispConf;
};

} // namespace vexar
