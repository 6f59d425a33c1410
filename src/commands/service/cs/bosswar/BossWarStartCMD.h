// The war-start push ("4412", no body): the war is open, and the boss model refreshes at once when
// its minute has passed. No update event follows; windows see the flag on their next refresh.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace vexar {

class BossWarModel;

class BossWarStartCMD : public MessageCommand<NoBody> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<BossWarModel> m_bossWarModel;
};

} // namespace vexar
