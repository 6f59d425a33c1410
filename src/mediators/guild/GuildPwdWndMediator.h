// The password dialog's behaviour: all three passwords typed, each of at least 4 characters, the
// new one twice alike, in that order of checks; then the change is sent and the dialog waits for
// its answer. Closing and the change's success (REMOVE_GUILDPWD) dispose of the dialog.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/GuildPwdWnd.h"

#include <memory>

namespace vexar {

class GuildModel;

class GuildPwdWndMediator : public WndMediator<GuildPwdWnd> {
public:
    static constexpr std::size_t MIN_CHARS = 4;

    GuildPwdWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void send(const GuildPwdWnd::Passwords& passwords);
    void dispose();

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
