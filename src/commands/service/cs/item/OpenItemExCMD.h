// The answer to opening boxes ("4485", Channel2U_OpenItemEx): the rewards, in the order given, in
// the gift viewer under GOODS_SHOW (also when there are none), or the error text of the result
// code. The boxes, keys, items and currencies change by their own pushes.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_OpenItemEx;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class OpenItemAwards;

class OpenItemExCMD : public MessageCommand<protocol::Channel2U_OpenItemEx> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_OpenItemEx& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<OpenItemAwards> m_awards;
};

} // namespace vexar
