// The player's mine counters ("4282"), replaced whole; the windows show them at their next fill.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_UserMineInfo;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class MineModel;

class UserMineInfoCMD : public MessageCommand<protocol::Channel2U_UserMineInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UserMineInfo& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<MineModel> m_mineModel;
};

} // namespace vexar
