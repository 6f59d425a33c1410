/*
 * Loads the stored proofs, names those without an owner, hands the whole list to the ping model
 * and sends the ones that belong to the current player. Nothing is read or sent until both zone
 * and player are known. Sending removes nothing from the store; that is left to
 * VerifyReceiptAckCMD.
 */
#include "commands/service/cs/vip/CheckPayCMD.h"

#include "login/LoginModel.h"
#include "models/PayReceiptStore.h"
#include "models/PayReceipts.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "services/SocketService.h"

#include <algorithm>

namespace vexar {

void CheckPayCMD::inject(platform::Injector& injector) {
    injector.inject(m_pingModel);
    injector.inject(m_loginModel);
    injector.inject(m_selfModel);
    injector.inject(m_socketServ);
}

void CheckPayCMD::execute() {
    const auto owner = PayReceipts::currentOwner(*m_loginModel, *m_selfModel);
    if (!owner) {
        return;
    }
    const auto stored = keptNamed(*owner);
    if (!stored) {
        return;
    }
    // The model receives the full list, other players' records included; the owner test below
    // limits just the sending.
    m_pingModel->keepPending(*stored);
    for (const auto& record : *stored) {
        if (PayReceipts::ownerOf(record) == *owner && !m_pingModel->isCommitted(record.id)) {
            PayReceipts::send(*m_socketServ, record);
        }
    }
}

// The kept list as stored, its unnamed records first named for this player in one transaction.
// When the names cannot be written the unnamed records wait for the next check.
std::optional<PayReceiptStore::Receipts> CheckPayCMD::keptNamed(const std::string& owner) {
    // When nothing could be loaded, the empty result is passed on and execute stops.
    auto stored = PayReceiptStore::load();
    if (!stored || std::ranges::none_of(*stored, PayReceipts::isUnnamed)) {
        return stored;
    }
    const auto named = PayReceiptStore::change([&](PayReceiptStore::Receipts& list) {
        for (auto& record : list) {
            if (!PayReceipts::isUnnamed(record)) {
                continue;
            }
            // A Google record carries its owner in a field of its own, whereas an App Store record
            // carries it inside its id and so needs a new one.
            if (record.google) {
                record.owner = owner;
            } else {
                // The list passed in already holds the ids given earlier in this loop.
                record.id = PayReceipts::newId(owner, list);
            }
            platform::logInfo("CheckPayCMD: a proof of no purchase started here is named " + record.id +
                              " for the player in the game");
        }
    });
    // Falling back to the loaded list lets the records that already have an owner still be sent.
    return named ? named : stored;
}

} // namespace vexar
