// The answer to taking a pair apart ("4127", Channel2U_SplitVexar): the pair record goes (the
// mech and the pilot stay owned) and the lists are re-sorted; a refused answer shows the error,
// and a pair the client does not hold is ignored.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_SplitVexar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;

class SplitVexarCMD : public MessageCommand<protocol::Channel2U_SplitVexar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_SplitVexar& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
