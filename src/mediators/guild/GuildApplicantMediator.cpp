/*
 * Feeds the guild model's applicant list to the window and turns approve and deny into one request
 * that differs only in its type. Both the attaching of the window and the update event lead to
 * refresh(), which reads the list from the model anew. answer() does not alter that list itself.
 */
#include "mediators/guild/GuildApplicantMediator.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/GuildIds.h"
#include "uis/guild/ManageGuildParam.h"

namespace vexar {

GuildApplicantMediator::GuildApplicantMediator() {
    onClick(GuildApplicantWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(GuildApplicantWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(GuildApplicantWnd::CLICK_AGREE, [this](const std::shared_ptr<GuildMemberVO>& applicant) {
        // A tap can carry a null applicant; it is dropped here because answer() takes a reference.
        if (applicant) {
            answer(*applicant, ManageGuildParam::ACCEPT);
        }
    });
    onClick(GuildApplicantWnd::CLICK_DENY, [this](const std::shared_ptr<GuildMemberVO>& applicant) {
        if (applicant) {
            answer(*applicant, ManageGuildParam::DENY);
        }
    });
}

void GuildApplicantMediator::onInject(platform::Injector& injector) { injector.inject(m_guildModel); }

void GuildApplicantMediator::onWire(platform::Wiring& wiring) {
    // The number tells which list changed: 0 is the applicants, while the member window reacts to
    // 1.
    wiring.on(EnumEventType::UPDATE_GUILDMEMBER, [this](std::int32_t type) {
        if (type == 0) {
            refresh();
        }
    });
}

void GuildApplicantMediator::onRegister() { refresh(); }

void GuildApplicantMediator::refresh() {
    if (view()) {
        // While the model holds no list yet, the window is given an empty one.
        const auto& applicants = m_guildModel->applicantVec;
        view()->setData(applicants ? *applicants : GuildModel::MemberList{});
    }
}

void GuildApplicantMediator::answer(const GuildMemberVO& applicant, std::int32_t type) {
    if (!m_guildModel->userGuildVO) {
        platform::logWarning("GuildApplicantMediator: no guild to answer an applicant of");
        return;
    }
    // The guild is the player's own, and the user id is the applicant's.
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ManageGuildMember,
                           ManageGuildParam{.guilddbid = m_guildModel->userGuildVO->nguilddbid, .type = type,
                                            .userdbid = applicant.nuserdbid});
}

} // namespace vexar
