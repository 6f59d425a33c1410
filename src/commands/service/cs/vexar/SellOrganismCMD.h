// The answer to selling one mech ("4169", Channel2U_SellOrganism): the sold mech leaves the
// player's state (its pair, its troop position, its pieces' links); a refused sale shows the
// error and changes nothing. The silver comes by the money push.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_SellOrganism;
}

namespace vexar {

class SelfModel;

class SellOrganismCMD : public WaitedAnswerCMD<protocol::Channel2U_SellOrganism> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_SellOrganism& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
