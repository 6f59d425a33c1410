// The answer to opening one box for a single award ("4271", Channel2U_OpenItem): that reward in
// the gift viewer under GOODS_SHOW, or the error text of the result code.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_OpenItem;
}

namespace vexar {

class OpenItemAwards;

class OpenItemAckCommand : public WaitedAnswerCMD<protocol::Channel2U_OpenItem> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_OpenItem& answer) override;

    std::shared_ptr<OpenItemAwards> m_awards;
};

} // namespace vexar
