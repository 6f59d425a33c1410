// The yield of an abandoned mine ("4284"): the first amount above 0 of wisdom, silver and gold is
// credited and shown as "Silver+…"; the player's record is announced either way.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_AwardMine;
}

namespace vexar {

class SelfModel;

class AwardMineAckCMD : public WaitedAnswerCMD<protocol::Channel2U_AwardMine> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AwardMine& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
