// Opens the hand-over dialog on SHOW_GUILDTRANSFER over the member window, for the officer given.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class GuildMemberVO;
class TQViewManager;

class ShowGuildTransferCMD : public platform::TypedCommand<std::shared_ptr<GuildMemberVO>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<GuildMemberVO>& officer) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
