// What the talent list does: closing goes back to the city, returning hides the list for reuse.
// A picked book hides the list, then a learn is sent at once, while a change first asks for
// confirmation, naming the pilot and both talents with their levels. The list's mode decides,
// never its buttons' caption.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/talent/AllTalentWnd.h"

#include <memory>

namespace vexar {

class SelfModel;
class TalentConfig;

class AllTalentWndMediator : public WndMediator<AllTalentWnd> {
public:
    AllTalentWndMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    void pick(const std::shared_ptr<AllTalentData>& record);
    void confirmChange(const std::shared_ptr<AllTalentData>& record);
    std::string talentName(std::int32_t id) const;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TalentConfig> m_talentConfig;
};

} // namespace vexar
