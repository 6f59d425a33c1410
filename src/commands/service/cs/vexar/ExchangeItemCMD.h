// The answer to an exchange ("4496", Channel2U_BuyHonorShopItem): the success text, or the error
// text of the result code. The items spent and the thing gained come by their own pushes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

namespace protocol {
class Channel2U_BuyHonorShopItem;
}

namespace vexar {

class ExchangeItemCMD : public WaitedAnswerCMD<protocol::Channel2U_BuyHonorShopItem> {
private:
    void answered(const protocol::Channel2U_BuyHonorShopItem& answer) override;
};

} // namespace vexar
