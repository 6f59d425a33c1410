/*
 * Turns a typed password into a hand-over request for the officer the dialog holds. The click
 * handler passes the text to send, which checks it and dispatches; the answer comes back later as
 * an event that clears and hides the dialog.
 */
#include "mediators/guild/GuildTransferWndMediator.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildIds.h"
#include "uis/guild/ManageGuildParam.h"

namespace vexar {

GuildTransferWndMediator::GuildTransferWndMediator() {
    onClick(GuildTransferWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(GuildTransferWnd::CLICK_OK, [this](const std::string& password) { send(password); });
}

void GuildTransferWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::REMOVE_GUILDTRANSFER, [this] {
        // The event can arrive while no view is bound, and then there is nothing to clear.
        if (view()) {
            view()->clearPwd();
            closeView({.keepHidden = true});
        }
    });
}

void GuildTransferWndMediator::send(const std::string& password) {
    const auto& officer = view()->data();
    // The password is checked first, so an empty one shows its message even with no officer set; a
    // missing officer ends the call silently.
    if (!check(!password.empty(), GlobalString::NEED_INPUT_PWD) || !officer) {
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ManageGuildMember,
                           ManageGuildParam{.guilddbid = officer->nguilddbid, .type = ManageGuildParam::TRANSFER,
                                            .userdbid = officer->nuserdbid, .pwd = password});
}

} // namespace vexar
