// The player's equipment ("4420", Channel2U_AllComponent), pushed after the game-server login in
// one or more parts before the mechs. The parts are collected; the last one (bfinished non-zero)
// makes the collected pieces the list of all pieces and each kind's list, in arrival order. It
// neither sorts nor raises anything: the mechs' push that follows links the worn pieces, sorts
// the lists and fills the unworn list. A new login or quitting drops a partly collected set.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AllComponent;
}

namespace vexar {

class EquipConfig;
class SelfModel;

class AllEquipCMD : public MessageCommand<protocol::Channel2U_AllComponent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AllComponent& part) override;

    // Whether the parts of a set are being collected.
    static bool isCollecting();

private:
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<EquipConfig> m_equipConf;
};

} // namespace vexar
