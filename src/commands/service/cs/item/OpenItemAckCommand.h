// The answer to opening one box for a single award ("4271", Channel2U_OpenItem): that reward in
// the gift viewer under GOODS_SHOW, or the error text of the result code.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_OpenItem;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class OpenItemAwards;

class OpenItemAckCommand : public MessageCommand<protocol::Channel2U_OpenItem> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_OpenItem& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<OpenItemAwards> m_awards;
};

} // namespace vexar
