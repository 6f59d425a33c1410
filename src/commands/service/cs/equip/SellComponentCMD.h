// The sale answer ("4454", Channel2U_SellComponent): the sold piece leaves its kind's list, the
// unworn pieces and the list of all pieces; then UPDATE_EQUIP_LIST, also for a piece the player
// no longer held. The silver comes with the money push.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_SellComponent;
}

namespace vexar {

class SelfModel;

class SellComponentCMD : public WaitedAnswerCMD<protocol::Channel2U_SellComponent> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_SellComponent& answer) override;
    void removePiece(std::uint32_t dbid);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
