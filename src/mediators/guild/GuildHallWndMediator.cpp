/*
 * Shows the hall's state from the guild model and sends donations straight over the socket. A tap
 * passes the gate, then the test for today's donation, and only then becomes a request. The
 * window's contents are not changed by the sending; they follow when an update event makes
 * refresh() read the model again.
 */
#include "mediators/guild/GuildHallWndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "mediators/guild/GuildReturn.h"
#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

// The gate is given the name of the very event that donate() raises. The two must stay the same,
// or the gate would not notice the request.
GuildHallWndMediator::GuildHallWndMediator()
    : m_gate("GuildHallWndMediator", {EnumProto::U2CHANEL_NMID_DevoteGuild.name()}) {
    onClick(GuildHallWnd::CLICK_CLOSE, [this] { returnToGuildHome(*m_dispatcher); });
    onClick(GuildHallWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    // The wrapper keeps a tap from reaching donate() while an earlier donation is still
    // unanswered.
    onClick(GuildHallWnd::CLICK_BUILD, m_gate.guarded([this](std::int32_t kind) { donate(kind); }));
}

void GuildHallWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_socketServ);
    m_gate.listen(injector);
}

void GuildHallWndMediator::onWire(platform::Wiring& wiring) {
    // Either event redraws everything, so it does not matter which of the two comes first.
    wiring.on(EnumEventType::UPDATE_GUILDINFO, [this] { refresh(); });
    wiring.on(EnumEventType::UPDATE_GUILDEVENT, [this] { refresh(); });
}

void GuildHallWndMediator::refresh() {
    if (view()) {
        view()->setData(m_guildModel->lstGuildEvent, m_guildModel->build(GuildModel::HALL), m_guildModel->selfInfo(),
                        m_guildModel->selfGuildInfo());
    }
}

void GuildHallWndMediator::donate(std::int32_t kind) {
    // This test stands before the wait window and the gate's event, so a refused donation leaves
    // neither of them waiting for an answer that would not come.
    if (m_guildModel->selfInfo()->hasDonatedToday()) {
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(GlobalString::ALREADY_BUILD_GUILD);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    // NOTE: the hall sends the donation itself; the request's event is raised only so that the
    // gate holds the buttons until the answer, and no command runs on it.
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_DevoteGuild);
    protocol::U2Channel_DevoteGuild message;
    message.set_nguilddbid(m_guildModel->selfGuildInfo()->nguilddbid);
    message.set_ndevotetype(kind);
    message.set_nparam(0);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_DevoteGuild, message);
}

} // namespace vexar
