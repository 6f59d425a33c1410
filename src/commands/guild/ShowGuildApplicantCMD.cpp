/*
 * Shows the applicant list from the guild model and decides whether the server's copy has to be
 * asked for. The window is filled first with what is held, so a request only adds to a window
 * already on screen.
 */
#include "commands/guild/ShowGuildApplicantCMD.h"

#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildIds.h"
#include "uis/guild/GuildApplicantWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildApplicantCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
}

void ShowGuildApplicantCMD::execute() {
    const auto window = openWindow<GuildApplicantWnd>(*m_viewManager, {.modal = true});
    const auto& applicants = m_guildModel->applicantVec;
    // A missing list becomes an empty one. The conditional yields a temporary copy, so the window
    // is not handed the model's own list.
    window->setData(applicants ? *applicants : GuildModel::MemberList{});
    // The argument 0 selects the applicants here, where the member commands send 1. A received but
    // empty list is asked for again on the next opening.
    if (!m_guildModel->listReceived(0) || !applicants || applicants->empty()) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildMemberList, 0);
    }
}

} // namespace vexar
