// Takes the server's gift-id lists (CHANEL2U_NMID_AllGiftID): the gifts the player has reached and
// those already claimed replace SelfModel's lists whole; then UPDATE_ALL_GIFT.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_AllGiftID;
}

namespace vexar {

class SelfModel;

class AllGiftCommand : public MessageCommand<protocol::Channel2U_AllGiftID> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AllGiftID& lists) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
