// The whole reward board pushed by the server ("4273", Channel2U_AllBingoUser): the featured
// mech (none for an id the mech table lacks) and the winners replace the board of EggModel, and
// UPDATE_EGGREWARD refreshes the reward tab.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AllBingoUser;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class EggModel;
class VexarConfig;

class AllBingoUserCMD : public MessageCommand<protocol::Channel2U_AllBingoUser> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AllBingoUser& push) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<EggModel> m_eggModel;
    std::shared_ptr<VexarConfig> m_vexarConf;
};

} // namespace vexar
