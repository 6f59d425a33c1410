// The hit points of the player's war troop ("4355"): one record per mech in the message's
// order, raised as GUILD_WAR_VEXAR_HP for the map's troop bar.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_VexarHp;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class VexarHpCMD : public MessageCommand<protocol::Channel2U_VexarHp> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_VexarHp& push) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
