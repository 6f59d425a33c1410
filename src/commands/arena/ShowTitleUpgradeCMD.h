// Opens the titles window on SHOW_TITLE_UPGRADE, full screen over the arena: the cached
// TitleUpgradeWnd, made with the title table's titles when absent, filled with the rank and the
// player record.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class ArenaModel;
class SelfModel;
class TitleConfig;
class TQViewManager;

class ShowTitleUpgradeCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TitleConfig> m_titleConfig;
};

} // namespace vexar
