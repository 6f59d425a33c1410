// Opens the pioneer picker on SHOW_GUILDMEMBERSELECT over the formation window, with the war's
// signed-up members and the slot to fill.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/PioneerSlotParam.h"

#include <memory>

namespace vexar {

class GuildWarModel;
class TQViewManager;

class ShowGuildMemberSelectCMD : public platform::TypedCommand<PioneerSlotParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const PioneerSlotParam& slot) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
