// Takes the server's push of the products bought (CHANEL2U_NMID_PayedItem): every product bought
// at least once and the end of the month card into the player record; then UPDATE_CHARGE.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_PayedItem;
}

namespace vexar {

class SelfModel;

class PayedItemCMD : public MessageCommand<protocol::Channel2U_PayedItem> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_PayedItem& push) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
