// The answer to a smelt ("4447", Channel2U_ComposeComponent): the sources are forgotten, the new
// piece (which the add-piece push brings) is named in an alert with any extra item, the uses and
// their recovery time follow the server, and every consumed piece leaves the free pieces, the
// equipment lists and, still worn, its mech. UPDATE_SMELT and UPDATE_EQUIP_LIST follow. A
// refusal shows its error and keeps the sources.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_ComposeComponent;
}

namespace vexar {

class EquipConfig;
class ItemConfig;
class SelfModel;

class SmeltEquipCMD : public WaitedAnswerCMD<protocol::Channel2U_ComposeComponent> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ComposeComponent& answer) override;
    void announce(const protocol::Channel2U_ComposeComponent& answer);
    void consume(std::uint32_t dbid);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<EquipConfig> m_equipConf;
    std::shared_ptr<ItemConfig> m_itemConf;
};

} // namespace vexar
