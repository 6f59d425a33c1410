// The applicant window's behaviour: it shows the applicants when attached and on
// UPDATE_GUILDMEMBER with 0; approve and deny go at once, and nothing is sent while the player
// has no guild. Close and return hide it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/GuildApplicantWnd.h"

#include <cstdint>
#include <memory>

namespace vexar {

class GuildModel;

class GuildApplicantMediator : public WndMediator<GuildApplicantWnd> {
public:
    GuildApplicantMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void refresh();
    void answer(const GuildMemberVO& applicant, std::int32_t type);

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
