/*
 * Passes the mine record from the window's buttons on as requests, and keeps the shown record's
 * clock current.
 */
#include "mediators/mine/MineInfoWndMediator.h"

#include "enums/EnumEventType.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/MineIds.h"

namespace vexar {

MineInfoWndMediator::MineInfoWndMediator() {
    onClick(MineInfoWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(MineInfoWnd::CLICK_ROB, [this](const MineInfoParam& record) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_AttackMine, record);
    });
    onClick(MineInfoWnd::CLICK_ABANDON, [this](const MineInfoParam& record) {
        closeView({.keepHidden = true});
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_AwardMine, record);
    });
}

void MineInfoWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](double serverTime) {
        // Ticks also arrive before the window exists or has a record, and there is nothing to
        // refresh then.
        if (!view() || !view()->data()) {
            return;
        }
        // The tick changes only servertime in a copy; setData then takes the whole record and
        // redraws from it.
        MineInfoParam record = *view()->data();
        record.servertime = serverTime;
        view()->setData(record);
    });
}

} // namespace vexar
