// Opens the guild shop on SHOW_GUILDSHOP (given its tab on its first showing) on the pane named
// ("0", the shop), filled with the shop table's entries.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>
#include <string>

namespace vexar {

class GuildShopConfig;
class TQViewManager;

class ShowGuildShopCMD : public platform::TypedCommand<std::string> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::string& pane) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildShopConfig> m_guildShopConfig;
};

} // namespace vexar
