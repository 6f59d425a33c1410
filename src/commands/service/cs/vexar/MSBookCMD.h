// The mech book ("4173", Channel2U_OrganismBook): the configurations the player has owned and
// seen, in place of the lists held. No event follows; the hangar passes the lists on opening.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_OrganismBook;
}

namespace vexar {

class SelfModel;

class MSBookCMD : public MessageCommand<protocol::Channel2U_OrganismBook> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_OrganismBook& book) override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
