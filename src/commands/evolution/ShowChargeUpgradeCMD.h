// Opens the charge upgrade window on SHOW_CHARGEUPGRADE: the cached window full screen over the
// hidden chamber, given the mech, the position, the player and the bag, whose fragments it lists.
#pragma once

#include "models/vo/ChargeSlotVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class ChargeConfig;
class PackModel;
class SelfModel;
class TQViewManager;

class ShowChargeUpgradeCMD : public platform::TypedCommand<ChargeSlotVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ChargeSlotVO& slot) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PackModel> m_packModel;
    std::shared_ptr<ChargeConfig> m_chargeConf;
};

} // namespace vexar
