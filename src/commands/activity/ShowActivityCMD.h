// Opens the activity window on SHOW_ACTIVITY, full screen over the hidden windows below: builds
// the slots 0 to 10 afresh (only 0 to 2 in the store-review mode, no 8 on "and_t", the dated
// ones hidden outside their dates), selects the named slot (the first offered one when that one
// is not offered) and then, for a window that is a link of a chain, loads the next link.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/activity/ShowActivityParam.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class EventDispatcher;
}

namespace vexar {

struct ActivityTopupData;
class ActivityVO;
class BattleModel;
class BossConfig;
class BossWarModel;
class CasinoConfig;
class LevelItemConfig;
class PayawardConfig;
class SelfModel;
class SignItemConfig;
class VipsignConfig;
class TQViewManager;

class ShowActivityCMD : public platform::TypedCommand<ShowActivityParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ShowActivityParam& param) override;

    // The slots of an opening, in slot order.
    std::vector<std::shared_ptr<ActivityVO>> buildSlots() const;

private:
    std::shared_ptr<ActivityVO> slot(std::int32_t id) const;
    ActivityTopupData topupData(std::int32_t kind) const;
    bool dateOpen(std::int32_t row) const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<SignItemConfig> m_signItemConfig;
    std::shared_ptr<LevelItemConfig> m_levelItemConfig;
    std::shared_ptr<PayawardConfig> m_payawardConfig;
    std::shared_ptr<VipsignConfig> m_vipsignConfig;
    std::shared_ptr<CasinoConfig> m_casinoConfig;
    std::shared_ptr<BossWarModel> m_bossWarModel;
    std::shared_ptr<BossConfig> m_bossConfig;
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
