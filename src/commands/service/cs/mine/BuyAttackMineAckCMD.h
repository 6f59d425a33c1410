// The answer to buying attacks ("4286"): on success the grade's attacks left are the server's
// count, one more purchase is counted and the map redraws; otherwise the result code's text.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_BuyAttactCount;
}

namespace vexar {

class MineModel;

class BuyAttackMineAckCMD : public WaitedAnswerCMD<protocol::Channel2U_BuyAttactCount> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_BuyAttactCount& answer) override;

    std::shared_ptr<MineModel> m_mineModel;
};

} // namespace vexar
