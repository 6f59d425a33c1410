/*
 * Runs two counters from the same frame tick: the server clock and the ping interval. Frames
 * arrive only after initServerTime has joined the juggler, so startCSPing alone sends nothing. The
 * sign of the ping counter is the on/off switch, which keepPending obeys too. The committed ids
 * outlast a stop and filter each list that keepPending takes in.
 */
#include "models/PingModel.h"

#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/PayReceiptStore.h"
#include "platform/anim/Juggler.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/SocketService.h"
#include "services/ids/LoginIds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexar {

// NaN marks a clock not yet set; comparisons with it are false, so it cannot raise a time event.
PingModel::PingModel() : m_serverTime(std::numeric_limits<double>::quiet_NaN()) {}

PingModel::~PingModel() = default;

void PingModel::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
    injector.inject(m_juggler);
}

void PingModel::serverTime(double seconds) {
    m_serverTime = seconds;
    GlobalVar::g_ServerTime = seconds;
}

void PingModel::initServerTime(double seconds) {
    serverTime(seconds);
    // The mark starts level with the clock; otherwise the first frame would count the whole span
    // from the old mark. Joining the juggler needs this object to be owned by a shared_ptr.
    m_lastSecond = seconds;
    m_juggler->add(shared_from_this());
}

void PingModel::startCSPing() {
    // Has to precede keepPending, which ignores its list while the counter is negative.
    // Store-review mode returns after it, so pings still go out there, without receipts.
    m_pingCounter = 0;
    if (GlobalConfig::g_bForAudit) {
        return;
    }
    removeCommitted();
    if (auto receipts = PayReceiptStore::load()) {
        keepPending(std::move(*receipts));
    }
}

void PingModel::removeCommitted() {
    if (m_committed.empty()) {
        return;
    }
    const auto removed = PayReceiptStore::change([this](std::vector<PayReceipt>& stored) {
        std::erase_if(stored, [this](const PayReceipt& record) { return isCommitted(record.id); });
    });
    // The ids are forgotten only after the store took the removal; after a failure they stay for
    // the next start and keep filtering until then.
    if (removed) {
        platform::logInfo("PingModel: the receipts the server committed earlier are removed from their store");
        m_committed.clear();
    }
}

void PingModel::keepPending(std::vector<PayReceipt> stored) {
    if (m_pingCounter < 0) {
        return;
    }
    std::erase_if(stored, [this](const PayReceipt& record) { return isCommitted(record.id); });
    arrPay = std::move(stored);
}

void PingModel::committed(const std::string& id) {
    m_committed.insert(id);
    std::erase_if(arrPay, [&](const PayReceipt& record) { return record.id == id; });
}

void PingModel::stopCSPing() {
    m_pingCounter = -1;
    arrPay.clear();
}

void PingModel::advanceTime(double seconds) {
    advanceClock(seconds);
    advancePing(seconds);
}

void PingModel::advanceClock(double seconds) {
    serverTime(m_serverTime + seconds);
    // One event per frame however many seconds passed; the fraction stays in the mark.
    const double wholeSeconds = std::trunc(m_serverTime - m_lastSecond);
    // With the mark at 100.4 and the clock at 104.1, the 3.7 s between them raise one event and
    // move the mark to 103.4, leaving 0.7 s towards the next.
    if (wholeSeconds >= 1) {
        m_lastSecond += wholeSeconds;
        m_dispatcher->dispatch(EnumEventType::UPDATE_SERVER_TIME, m_serverTime);
    }
}

void PingModel::advancePing(double seconds) {
    if (m_pingCounter < 0) {
        return;
    }
    m_pingCounter += seconds;
    if (m_pingCounter <= PING_INTERVAL) {
        return;
    }
    // The excess over the interval is dropped, not carried over. Resetting before the dispatches
    // lets a listener that stops pinging leave the counter at -1.
    m_pingCounter = 0;
    m_socketServ->send(EnumProto::U2CHANEL_NMID_Ping);
    m_dispatcher->dispatch(EnumEventType::CHECK_NOTIFY);
    if (!arrPay.empty()) {
        m_dispatcher->dispatch(EnumEventType::CHECK_PAY);
    }
}

} // namespace vexar
