// A listed mine changed ("4463"): another kind returns it to the NPC side with the new row's
// values, and when the player held it, the grade's held mark goes with it; its double-output
// windows are replaced either way and the map redraws.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_MineAttrChg;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class MineModel;
class PingModel;

class MineAttrChangedCMD : public MessageCommand<protocol::Channel2U_MineAttrChg> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_MineAttrChg& answer) override;

private:
    void releaseHeldMark(std::int32_t grade);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<MineModel> m_mineModel;
    std::shared_ptr<PingModel> m_pingModel;
};

} // namespace vexar
