/*
 * Binds window clicks to dispatcher events and hands model updates to the view. Clicks are bound
 * in the constructor, before any model is injected, so the handlers touch the injected members
 * only once they run. The member list is joined from two inputs that arrive separately, the
 * guild's members and the signed-up ids. resolveSignedUp stores the joined list in the shared
 * guildWarVO and announces it with GUILD_WAR_UPDATE_MEMBER, which the handler wired here answers
 * by refilling the window.
 */
#include "mediators/guildwar/GuildWarFormationWndMediator.h"

#include "enums/EnumEventType.h"
#include "enums/EnumGuildMemberType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/WarMembers.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildWarRoomIds.h"

namespace vexar {

GuildWarFormationWndMediator::GuildWarFormationWndMediator()
    : m_gate("GuildWarFormationWndMediator", {EnumProto::U2CHANEL_NMID_GuildWarInspire.name()}) {
    onClick(GuildWarFormationWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(GuildWarFormationWnd::CLICK_SIGNUP,
            [this] { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_SignUpGuildWar); });
    // Only this click goes through m_gate, which was built with the same inspire id that is
    // dispatched here; the two ids must stay the same.
    onClick(GuildWarFormationWnd::CLICK_INSPIRE,
            m_gate.guarded([this] { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildWarInspire); }));
    onClick(GuildWarFormationWnd::CLICK_SWIP, [this](const PioneerSlotParam& slot) { openPicker(slot); });
}

void GuildWarFormationWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_guildWarModel);
    m_gate.listen(injector);
}

void GuildWarFormationWndMediator::openPicker(const PioneerSlotParam& slot) {
    const auto& self = m_guildModel->userGuildVO;
    // A missing userGuildVO counts as not being the leader; the test for it must come first, since
    // emembertype is read through it.
    if (!check(self && self->emembertype == EnumGuildMemberType::guildmembertype_king, GlobalString::GUILD_DISMISS_1)) {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_GUILDMEMBERSELECT, slot);
}

// NOTE: the sign-up push may come before the guild's member list; its ids are kept and meet the
// members here, once they are there.
void GuildWarFormationWndMediator::resolveSignedUp() {
    auto& state = *m_guildWarModel->guildWarVO;
    // With either input missing, vecMember keeps its old value and no event is sent.
    if (state.vecSignedUpIds.empty() || !m_guildModel->memberVec) {
        return;
    }
    // The list is stored before the event goes out, because the handler of that event passes
    // guildWarVO to the view.
    state.vecMember = WarMembers::signedUp(*m_guildModel->memberVec, state.vecSignedUpIds);
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_UPDATE_MEMBER);
}

void GuildWarFormationWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::GUILD_WAR_UPDATE_PIONEERS, [this] {
        if (view()) {
            view()->setPioneers(m_guildWarModel->guildWarVO->pioneers);
        }
    });
    wiring.on(EnumEventType::GUILD_WAR_UPDATE_MEMBER, [this] {
        if (view()) {
            view()->setData(m_guildWarModel->guildWarVO);
        }
    });
    wiring.on(EnumEventType::GUILD_WAR_SIGNUP, [this] {
        if (view()) {
            view()->setSelfData(m_guildModel->userGuildVO);
        }
    });
    wiring.on(EnumEventType::GUILD_WAR_UPDATE_INSPIRE, [this] {
        if (view()) {
            view()->setInspire(m_guildWarModel->guildWarVO->inspire);
        }
    });
    // Payloads other than 1 are ignored. No view check is needed here: resolving changes only the
    // shared model, and the handler it triggers checks the view itself.
    wiring.on(EnumEventType::UPDATE_GUILDMEMBER, [this](const std::int32_t& list) {
        if (list == 1) {
            resolveSignedUp();
        }
    });
}

} // namespace vexar
