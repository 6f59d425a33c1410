// The answer to opening a VIP gift pack ("4328", Channel2U_OpenVipItem): the bundle of the pack
// (the item's param names it in the VIP pack table) in the gift viewer under GOODS_SHOW, nothing
// when the item or the bundle is unknown, or the error text of the result code.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_OpenVipItem;
}

namespace vexar {

class ItemConfig;
class VipitemConfig;

class OpenVIPGiftAckCommand : public WaitedAnswerCMD<protocol::Channel2U_OpenVipItem> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_OpenVipItem& answer) override;

    std::shared_ptr<ItemConfig> m_itemConf;
    std::shared_ptr<VipitemConfig> m_vipitemConf;
};

} // namespace vexar
