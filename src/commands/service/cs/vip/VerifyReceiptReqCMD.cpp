#include "commands/service/cs/vip/VerifyReceiptReqCMD.h"

#include "commands/service/cs/vip/PayReceipts.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "login/LoginModel.h"
#include "login/StoreReceipt.h"
#include "models/PayReceiptStore.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/SocketService.h"
#include "tqfw/util/ObjectPool.h"

#include <algorithm>
#include <chrono>

namespace vexar {
namespace {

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
        record.id = newId(PayReceipts::currentOwner(*m_loginModel, *m_selfModel).value_or("0_0"));
    }
    PayReceipts::send(*m_socketServ, record);
    finish(proof);
}

void VerifyReceiptReqCMD::keepAndSend(const StoreReceipt& proof, bool google) {
    auto& pending = m_pingModel->arrPay;
    const auto owner = PayReceipts::currentOwner(*m_loginModel, *m_selfModel);
    auto record = recordOf(proof, google);
    const auto same = std::ranges::find_if(pending, [&](const PingModel::PayReceipt& kept) {
        return kept.google == google && kept.receipt == record.receipt;
    });
    if (same != pending.end()) {
        // Kept already (the store offered it again): it is committed, so the store may let it go.
        platform::logInfo("VerifyReceiptReqCMD: the proof " + same->id + " is pending already");
        record = *same;
        finish(proof);
    } else {
        if (google) {
            record.owner = owner.value_or("");
        } else if (owner) {
            record.id = newId(*owner);
        }
        pending.push_back(record);
        if (PayReceiptStore::save(pending)) {
            finish(proof);
        } else {
            auto alert = ObjectPool::borrow<MessageVO>();
            alert->init(GlobalString::STORAGE_ERROR);
            m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
        }
    }
    if (owner && PayReceipts::ownerOf(record) == *owner) {
        platform::logInfo("VerifyReceiptReqCMD: sending the proof " + record.id);
        PayReceipts::send(*m_socketServ, record);
    } else {
        platform::logWarning("VerifyReceiptReqCMD: a proof came while nobody is in the game; kept for the next login");
    }
}

// Zone, player and the device clock's milliseconds; a purchase in the same millisecond as a
// pending one takes the next free millisecond, so that every answer names one record.
std::string VerifyReceiptReqCMD::newId(const std::string& owner) const {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    const auto& pending = m_pingModel->arrPay;
    for (;;) {
        std::string id = owner + "_" + std::to_string(ms);
        if (std::ranges::none_of(pending, [&](const auto& kept) { return kept.id == id; })) {
            return id;
        }
        ++ms;
    }
}

} // namespace vexar
