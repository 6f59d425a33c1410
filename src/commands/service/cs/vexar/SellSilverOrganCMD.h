// The answer to selling every silver mech ("4515", no body): the server sends it once the sale
// has gone through, so only then does each silver mech leave the player's state, with its pair,
// its troop position and its pieces' links, the others keeping their order.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;

class SellSilverOrganCMD : public MessageCommand<NoBody> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
