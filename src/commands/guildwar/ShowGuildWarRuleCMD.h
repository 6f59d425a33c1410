// Opens the guild war's rules window on SHOW_GUILDWARRULE, full screen: the cached window keeps
// the page last chosen; a new one shows the rules first.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class TQViewManager;

class ShowGuildWarRuleCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
