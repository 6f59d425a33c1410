// The answer to a sale ("4203", Channel2U_SellItem): a toast naming the item and the count sold,
// or the error text of the result code. The bag and the silver change by their own pushes.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_SellItem;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ItemConfig;

class SellItemCMD : public MessageCommand<protocol::Channel2U_SellItem> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_SellItem& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<ItemConfig> m_itemConf;
};

} // namespace vexar
