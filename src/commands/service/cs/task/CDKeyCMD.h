// The answer to a gift code ("4330"): a refusal shows its code's text; a success shows the
// rewards of the row it names in the gift viewer, or nothing for a row the table lacks.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_CDKey;
}

namespace vexar {

class CDKeyItemConfig;

class CDKeyCMD : public WaitedAnswerCMD<protocol::Channel2U_CDKey> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_CDKey& answer) override;

    std::shared_ptr<CDKeyItemConfig> m_cdKeyItemConfig;
};

} // namespace vexar
