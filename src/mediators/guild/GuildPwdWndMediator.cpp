/*
 * Checks the three password fields, sends the change and keeps the dialog open until
 * REMOVE_GUILDPWD or the close button ends it. Both ways out lead to dispose(), which releases the
 * window instead of hiding it for reuse.
 */
#include "mediators/guild/GuildPwdWndMediator.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/text/Text.h"
#include "services/ids/GuildIds.h"
#include "uis/guild/ManageGuildParam.h"
#include "views/WindowOpener.h"

namespace vexar {

GuildPwdWndMediator::GuildPwdWndMediator() {
    onClick(GuildPwdWnd::CLICK_CLOSE, [this] { dispose(); });
    onClick(GuildPwdWnd::CLICK_OK, [this](const GuildPwdWnd::Passwords& passwords) { send(passwords); });
}

void GuildPwdWndMediator::onInject(platform::Injector& injector) { injector.inject(m_guildModel); }

void GuildPwdWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::REMOVE_GUILDPWD, [this] {
        // The event can come after the player has already closed the dialog.
        if (view()) {
            dispose();
        }
    });
}

// NOTE: the passwords go only into the request; nothing here keeps or logs them.
void GuildPwdWndMediator::send(const GuildPwdWnd::Passwords& passwords) {
    // Length is counted in UTF-16 units, not bytes: "é" counts as 1 although it takes two bytes in
    // UTF-8.
    const auto shortText = [](const std::string& text) {
        return static_cast<std::size_t>(platform::text::utf16Length(text)) < MIN_CHARS;
    };
    const bool filled = !passwords.oldpwd.empty() && !passwords.newpwd.empty() && !passwords.newpwd2.empty();
    // The first failed check ends the chain, so one message is shown at most. Emptiness comes
    // first because an empty field would also count as short.
    if (!check(filled, GlobalString::NEED_INPUT_PWD) ||
        !check(!shortText(passwords.oldpwd) && !shortText(passwords.newpwd) && !shortText(passwords.newpwd2),
               GlobalString::PWD_SHORT) ||
        !check(passwords.newpwd == passwords.newpwd2, GlobalString::PWD_NOTEQUAL)) {
        return;
    }
    const auto& self = m_guildModel->selfInfo();
    // For this type the ad field carries the old password and pwd the new one; the repeated entry
    // is not sent.
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ManageGuildMember,
                           ManageGuildParam{.guilddbid = self->nguilddbid, .type = ManageGuildParam::PASSWORD,
                                            .userdbid = self->nuserdbid, .ad = passwords.oldpwd, .pwd = passwords.newpwd});
}

void GuildPwdWndMediator::dispose() {
    // The cache lets go of the window before it is released, so a later opening cannot be handed
    // the old one.
    forgetWindow<GuildPwdWnd>();
    closeView({.release = true});
}

} // namespace vexar
