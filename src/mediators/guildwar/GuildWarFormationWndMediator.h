// The war formation's behaviour: "Register" and the inspire button send their requests (inspire,
// which the server charges for, takes no second tap before its answer), a pioneer slot opens the
// picker for the guild leader only, the close button hides the window. While the window is held
// its parts follow the war's update events. A sign-up list that came before the guild's member
// list is resolved again once the members arrive.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/guildwar/GuildWarFormationWnd.h"

#include <memory>

namespace vexar {

class GuildModel;
class GuildWarModel;

class GuildWarFormationWndMediator : public WndMediator<GuildWarFormationWnd> {
public:
    GuildWarFormationWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void openPicker(const PioneerSlotParam& slot);
    void resolveSignedUp();

    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
    PaidRequestGate m_gate;
};

} // namespace vexar
