// What the pilot school's clicks do: recruiting, refreshing (asked first for an offered S or SS
// pilot not yet recruited, alone or among all slots), finishing a cooldown, the talent's item
// preview; close goes back to the city, return hides the school for reuse. The school follows
// UPDATE_RECRUIT and counts down on UPDATE_SERVER_TIME.
// The refresh and finish buttons take no tap while one of their requests waits for its answer.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/pilot/PilotSchoolWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class ItemConfig;
class RecruitVO;
class SelfModel;

class PilotSchoolWndMediator : public WndMediator<PilotSchoolWnd> {
public:
    // The index that refreshes every slot.
    static constexpr std::int32_t ALL_SLOTS = 4;

    PilotSchoolWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void refresh(const RecruitVO& slot);
    void refreshAll();
    void showTalent(const RecruitVO& slot);
    // The refresh request, behind a confirmation naming the grade when one is given.
    void requestRefresh(std::int32_t index, const std::string& grade);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<ItemConfig> m_itemConf;
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
