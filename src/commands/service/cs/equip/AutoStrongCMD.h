// The automatic run's answer ("4433", Channel2U_AutoStrongComponent): the tutorial moves on, the
// strengthen tab plays the plain effect with the whole gain, the piece takes the final stored
// level (UPDATE_EQUIP), the result window lists one row per step, and a piece worn in the main
// troop shows the combat-power effect from the power before. A step's silver is the price of the
// press that made it, the one-level price at its starting level. A piece the player does not hold
// is logged and changes nothing.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>
#include <vector>

namespace protocol {
class Channel2U_AutoStrongComponent;
}

namespace vexar {

class AutoStrongVO;
class EquipVO;
class SelfModel;
class StrongConfig;

class AutoStrongCMD : public WaitedAnswerCMD<protocol::Channel2U_AutoStrongComponent> {
public:

    // The rows of a run that started at the piece's stored level `from`.
    static std::vector<AutoStrongVO> steps(const EquipVO& piece, std::int32_t from,
                                           const std::vector<std::int32_t>& gains, const StrongConfig& prices);

private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AutoStrongComponent& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<StrongConfig> m_strongConf;
};

} // namespace vexar
