// The answer to a sale ("4203", Channel2U_SellItem): a toast naming the item and the count sold,
// or the error text of the result code. The bag and the silver change by their own pushes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_SellItem;
}

namespace vexar {

class ItemConfig;

class SellItemCMD : public WaitedAnswerCMD<protocol::Channel2U_SellItem> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_SellItem& answer) override;

    std::shared_ptr<ItemConfig> m_itemConf;
};

} // namespace vexar
