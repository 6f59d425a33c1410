#include "models/PingModel.h"

#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "platform/anim/Juggler.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/EnumProto.h"
#include "services/SocketService.h"
#include "tqfw/util/Cookie.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace vexar {

namespace {

constexpr const char* PAY_KEY = "pay";

std::optional<PingModel::PayReceipt> receiptFrom(const nlohmann::json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const auto id = entry.find("id");
    const auto receipt = entry.find("receipt");
    if (id == entry.end() || receipt == entry.end() || !id->is_string() || !receipt->is_string()) {
        return std::nullopt;
    }
    return PingModel::PayReceipt{id->get<std::string>(), receipt->get<std::string>()};
}

// The list under "pay", or none when the store holds no such entry. Entries that are no receipt
// records are left out with a warning.
std::optional<std::vector<PingModel::PayReceipt>> storedReceipts() {
    const auto record = Cookie(std::string(Cookie::DEFAULT_NAME), 0).get(PAY_KEY);
    if (!record) {
        return std::nullopt;
    }
    const auto data = record->find("data");
    if (data == record->end() || !data->is_array()) {
        platform::logWarning("PingModel: the stored pending receipts are not a list; none taken");
        return std::vector<PingModel::PayReceipt>{};
    }
    std::vector<PingModel::PayReceipt> receipts;
    for (const auto& entry : *data) {
        if (auto receipt = receiptFrom(entry)) {
            receipts.push_back(std::move(*receipt));
        } else {
            platform::logWarning("PingModel: left out a stored pending receipt that is no receipt record");
        }
    }
    return receipts;
}

} // namespace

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
    m_lastSecond = seconds;
    m_juggler->add(shared_from_this());
}

void PingModel::startCSPing() {
    m_pingCounter = 0;
    if (GlobalConfig::g_bForAudit) {
        return;
    }
    if (auto receipts = storedReceipts()) {
        arrPay = std::move(*receipts);
    }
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
    m_pingCounter = 0;
    m_socketServ->send(EnumProto::U2CHANEL_NMID_Ping);
    m_dispatcher->dispatch(EnumEventType::CHECK_NOTIFY);
    if (!arrPay.empty()) {
        m_dispatcher->dispatch(EnumEventType::CHECK_PAY);
    }
}

} // namespace vexar
