// The answer to opening boxes ("4485", Channel2U_OpenItemEx): the rewards, in the order given, in
// the gift viewer under GOODS_SHOW (also when there are none), or the error text of the result
// code. The boxes, keys, items and currencies change by their own pushes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_OpenItemEx;
}

namespace vexar {

class OpenItemAwards;

class OpenItemExCMD : public WaitedAnswerCMD<protocol::Channel2U_OpenItemEx> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_OpenItemEx& answer) override;

    std::shared_ptr<OpenItemAwards> m_awards;
};

} // namespace vexar
