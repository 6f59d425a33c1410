#include "commands/service/cs/vip/VerifyReceiptAckCMD.h"

#include "commands/service/cs/vip/PayReceipts.h"
#include "models/PayReceiptStore.h"
#include "models/PingModel.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "protocol/pay.pb.h"

#include <algorithm>

namespace vexar {

void VerifyReceiptAckCMD::inject(platform::Injector& injector) { injector.inject(m_pingModel); }

void VerifyReceiptAckCMD::execute(const protocol::Channel2U_IOSPay& answer) {
    if (!PayReceipts::isAppStoreEdition() && !PayReceipts::isGooglePlayEdition()) {
        return;
    }
    if (answer.nret() != COMMITTED) {
        platform::logInfo("VerifyReceiptAckCMD: the proof " + answer.strid() + " stays pending (code " +
                          std::to_string(answer.nret()) + ")");
        return;
    }
    auto& pending = m_pingModel->arrPay;
    const auto record = std::ranges::find_if(pending, [&](const auto& kept) { return kept.id == answer.strid(); });
    if (record == pending.end()) {
        return;
    }
    pending.erase(record);
    platform::logInfo("VerifyReceiptAckCMD: the proof " + answer.strid() + " is committed");
    // A failed write leaves the record in the store: it is sent once more after the next login,
    // and the server answers for it again.
    PayReceiptStore::save(pending);
}

} // namespace vexar
