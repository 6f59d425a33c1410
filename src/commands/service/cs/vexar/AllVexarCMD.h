// The player's owned mechs ("4108", Channel2U_AllOrganism), pushed after the game-server login
// in one or more pages. The pages are collected; the last one (bfinished above 0) puts them in
// place of the mech list, sorts the lists and rebuilds the list of unworn equipment. The
// gold-egg list starts again with the first page. A new login drops a partly collected list.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AllOrganism;
}

namespace vexar {

class AdvanceConfig;
class ChargeConfig;
class SelfModel;
class VexarConfig;
class VexarExpConfig;

class AllVexarCMD : public MessageCommand<protocol::Channel2U_AllOrganism> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AllOrganism& page) override;

    // Whether pages of a list are being collected.
    static bool isCollecting();

private:
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VexarConfig> m_vexarConf;
    std::shared_ptr<VexarExpConfig> m_vexarExpConf;
    std::shared_ptr<AdvanceConfig> m_advanceConf;
    std::shared_ptr<ChargeConfig> m_chargeConf;
};

} // namespace vexar
