/*
 * Settles one proof by the server's answer: a committed one is marked in the ping model, erased
 * from the store and then dropped from the pending list. Any other code leaves it pending, for
 * CheckPayCMD to send again.
 */
#include "commands/service/cs/vip/VerifyReceiptAckCMD.h"

#include "models/PayReceiptStore.h"
#include "models/PayReceipts.h"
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
    const std::string& id = answer.strid();
    // The mark is set before the store is written, so CheckPayCMD skips this proof even if the
    // write fails.
    m_pingModel->committed(id);
    platform::logInfo("VerifyReceiptAckCMD: the proof " + id + " is committed");
    const auto written = PayReceiptStore::change([&](PayReceiptStore::Receipts& stored) {
        // An id the store does not hold erases nothing.
        std::erase_if(stored, [&](const PingModel::PayReceipt& record) { return record.id == id; });
    });
    if (!written) {
        // Not sent again in this run; each start of pinging tries the removal again first.
        platform::logError("VerifyReceiptAckCMD: the committed proof " + id + " stays in the store for now");
        return;
    }
    // The mark can go now that the stored list no longer has the record, and the pending list is
    // refreshed from what was written.
    m_pingModel->forgetCommitted(id);
    m_pingModel->keepPending(*written);
}

} // namespace vexar
