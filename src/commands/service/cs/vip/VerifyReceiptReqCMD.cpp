/*
 * Turns a store's proof into a pending record and sends it to the game server at most once per
 * call. The execute method picks the path: sendOnce in audit mode, keepAndSend otherwise. On the
 * second path keep commits the record to PayReceiptStore and copies the committed list into
 * PingModel, and only then are the matching order dropped, the store's transaction finished and
 * the record sent. That order matters, because each later step gives up something that could
 * rebuild the record.
 */
#include "commands/service/cs/vip/VerifyReceiptReqCMD.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "login/LoginModel.h"
#include "login/StoreReceipt.h"
#include "models/PayReceiptStore.h"
#include "models/PayReceipts.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/SocketService.h"
#include "tqfw/util/ObjectPool.h"

#include <algorithm>

namespace vexar {
namespace {

// Neither kind of record is complete yet: a Google Play one still lacks its owner and an App Store
// one its id, which keep or sendOnce fills in where it can.
PingModel::PayReceipt recordOf(const StoreReceipt& proof, bool google) {
    if (google) {
        return {proof.dataSignature, proof.purchaseData, {}, true};
    }
    return {{}, proof.receipt, {}, false};
}

void finish(const StoreReceipt& proof) {
    if (proof.finishTransaction) {
        proof.finishTransaction();
    }
}

} // namespace

void VerifyReceiptReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_pingModel);
    injector.inject(m_loginModel);
    injector.inject(m_selfModel);
    injector.inject(m_socketServ);
}

void VerifyReceiptReqCMD::execute(const StoreReceipt& proof) {
    const bool google = PayReceipts::isGooglePlayEdition();
    // On other editions the proof is left alone: not kept, not sent and its transaction not
    // finished.
    if (!google && !PayReceipts::isAppStoreEdition()) {
        return;
    }
    if (GlobalConfig::g_bForAudit) {
        sendOnce(proof, google);
    } else {
        keepAndSend(proof, google);
    }
}

// Store review: sent once, neither kept nor sent again.
void VerifyReceiptReqCMD::sendOnce(const StoreReceipt& proof, bool google) {
    auto record = recordOf(proof, google);
    if (!google) {
        // With nobody in the game the id is built for the owner "0_0"; the list passed is empty
        // because nothing is stored on this path.
        record.id = PayReceipts::newId(PayReceipts::currentOwner(*m_loginModel, *m_selfModel).value_or("0_0"), {});
    }
    PayReceipts::send(*m_socketServ, record);
    finish(proof);
}

void VerifyReceiptReqCMD::keepAndSend(const StoreReceipt& proof, bool google) {
    const auto player = PayReceipts::currentOwner(*m_loginModel, *m_selfModel);
    const auto kept = keep(proof, google, player);
    if (!kept) {
        storageAlert();
        return;
    }
    // Dropped only after the commit, since the order holds the buyer's name: were it gone and the
    // write failed, a proof offered again would be named for whoever is in the game.
    if (kept->ofOrder) {
        PayReceiptStore::dropOrder(proof.payItem);
    }
    finish(proof);
    const auto& record = kept->record;
    if (kept->already) {
        platform::logInfo("VerifyReceiptReqCMD: the proof " + record.id + " is kept already");
    } else if (PayReceipts::isUnnamed(record)) {
        // Reached when there was neither an order nor a player to name the record for.
        platform::logWarning("VerifyReceiptReqCMD: a proof of no purchase started here came while nobody is in "
                             "the game; kept for the next login");
    } else if (player && PayReceipts::ownerOf(record) == *player) {
        // If player A started the purchase and B is in the game now, the owner is A, this test
        // fails and the record waits.
        platform::logInfo("VerifyReceiptReqCMD: sending the proof " + record.id);
        PayReceipts::send(*m_socketServ, record);
    } else {
        platform::logInfo("VerifyReceiptReqCMD: the proof " + record.id + " is kept for its buyer's session");
    }
}

// The proof added to the kept list, read and written in one transaction, unless a record holds it
// already; named for the buyer of its kept purchase, else for the player in the game, else left
// unnamed. Nothing when the list cannot be written.
std::optional<VerifyReceiptReqCMD::Kept> VerifyReceiptReqCMD::keep(const StoreReceipt& proof, bool google,
                                                                   const std::optional<std::string>& player) {
    // A payItem of 0 stands for no order, so the store is not asked.
    const auto order = proof.payItem != 0 ? PayReceiptStore::orderOf(proof.payItem) : std::nullopt;
    const auto owner = order ? std::optional<std::string>(order->owner) : player;
    Kept kept{recordOf(proof, google), false, order.has_value()};
    const auto written = PayReceiptStore::change([&](PayReceiptStore::Receipts& stored) {
        // Compared by receipt and not by id, because a new App Store record has no id at this
        // point.
        const auto same = std::ranges::find_if(stored, [&](const PingModel::PayReceipt& record) {
            return record.google == google && record.receipt == kept.record.receipt;
        });
        if (same != stored.end()) {
            // The stored record replaces the new one, so the caller logs the id already in use;
            // returning here leaves the list unchanged.
            kept = {*same, true, false};
            return;
        }
        if (google) {
            kept.record.owner = owner.value_or("");
        } else if (owner) {
            // An App Store record carries its owner within the id, a Google Play record in a field
            // of its own.
            kept.record.id = PayReceipts::newId(*owner, stored);
        }
        stored.push_back(kept.record);
    });
    if (!written) {
        return std::nullopt;
    }
    // Memory takes over the list only once it is written, so a failed write leaves the pending
    // records there as they were.
    m_pingModel->keepPending(*written);
    return kept;
}

void VerifyReceiptReqCMD::storageAlert() {
    platform::logError("VerifyReceiptReqCMD: a proof of purchase cannot be kept, so it is not sent; the store "
                       "offers it again");
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::STORAGE_ERROR);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
