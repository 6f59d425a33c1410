// The hand-over dialog's behaviour: an empty password shows "Please enter your password";
// otherwise the hand-over to the dialog's officer is sent and the dialog waits for its answer,
// whose success (REMOVE_GUILDTRANSFER) empties and hides it. Closing keeps the typed text.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/GuildTransferWnd.h"

#include <string>

namespace vexar {

class GuildTransferWndMediator : public WndMediator<GuildTransferWnd> {
public:
    GuildTransferWndMediator();

protected:
    void onWire(platform::Wiring& wiring) override;

private:
    void send(const std::string& password);
};

} // namespace vexar
