// Opens the boss fight window on SHOW_BOSS (after the boss resources are loaded, on entering or
// back from a lost boss fight): full screen from the window cache, filled with the player's gold
// and the boss record, then the boss model refreshes when its minute has passed.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class BossWarModel;
class SelfModel;
class TQViewManager;

class ShowBossCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<BossWarModel> m_bossWarModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
