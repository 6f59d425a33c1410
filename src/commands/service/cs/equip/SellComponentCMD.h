// The sale answer ("4454", Channel2U_SellComponent): the sold piece leaves its kind's list, the
// unworn pieces and the list of all pieces; then UPDATE_EQUIP_LIST, also for a piece the player
// no longer held. The silver comes with the money push.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_SellComponent;
}

namespace vexar {

class SelfModel;

class SellComponentCMD : public MessageCommand<protocol::Channel2U_SellComponent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_SellComponent& answer) override;

private:
    void removePiece(std::uint32_t dbid);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
