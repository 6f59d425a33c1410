/*
 * Sends the tutorial step to the server and then decides from the player's own state whether the
 * announcement board is due. The bFirst flag in SelfModel is shared state that limits the board to
 * one try.
 */
#include "commands/guide/FreshTaskCMD.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guide.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuideIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {
namespace {

constexpr const char* ANNOUNCEMENT_GROUP = "vipgroup";

} // namespace

void FreshTaskCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
    injector.inject(m_selfModel);
}

void FreshTaskCMD::execute(const std::int32_t& step) {
    protocol::U2Channel_FrashTask report;
    report.set_ntask(step);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_FreshTask, report);
    if (m_selfModel->bFirst && m_selfModel->playerVO->freshtask >= GlobalVar::g_totalStep) {
        // Spent before the audit test in openAnnouncements, so a login under audit uses up its
        // chance without showing the board.
        m_selfModel->bFirst = false;
        openAnnouncements();
    }
}

void FreshTaskCMD::openAnnouncements() {
    if (GlobalConfig::g_bForAudit) {
        return;
    }
    auto request = ObjectPool::borrow<LoadGroupVO>();
    // The board's event travels with the group request instead of being raised here.
    request->init(ANNOUNCEMENT_GROUP, platform::DeferredEvent(EnumEventType::SHOW_35YEAR));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

} // namespace vexar
