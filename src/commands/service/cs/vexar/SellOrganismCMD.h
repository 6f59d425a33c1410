// The answer to selling one mech ("4169", Channel2U_SellOrganism): the sold mech leaves the
// player's state (its pair, its troop position, its pieces' links); a refused sale shows the
// error and changes nothing. The silver comes by the money push.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_SellOrganism;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;

class SellOrganismCMD : public MessageCommand<protocol::Channel2U_SellOrganism> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_SellOrganism& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
