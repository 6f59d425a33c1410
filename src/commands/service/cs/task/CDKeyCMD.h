// The answer to a gift code ("4330"): a refusal shows its code's text; a success shows the
// rewards of the row it names in the gift viewer, or nothing for a row the table lacks.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_CDKey;
}

namespace vexar {

class CDKeyItemConfig;

class CDKeyCMD : public MessageCommand<protocol::Channel2U_CDKey> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_CDKey& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<CDKeyItemConfig> m_cdKeyItemConfig;
};

} // namespace vexar
