#include "commands/service/cs/vip/CheckPayCMD.h"

#include "commands/service/cs/vip/PayReceipts.h"
#include "login/LoginModel.h"
#include "models/PayReceiptStore.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "services/SocketService.h"

#include <algorithm>
#include <chrono>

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
    nameUnnamed(*owner);
    // A copy: sending cannot change the list, but an answer handled meanwhile might.
    const auto pending = m_pingModel->arrPay;
    for (const auto& record : pending) {
        if (PayReceipts::ownerOf(record) == *owner) {
            PayReceipts::send(*m_socketServ, record);
        }
    }
}

void CheckPayCMD::nameUnnamed(const std::string& owner) {
    auto& pending = m_pingModel->arrPay;
    bool named = false;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    for (auto& record : pending) {
        const bool unnamed = record.google ? record.owner.empty() : record.id.empty();
        if (!unnamed) {
            continue;
        }
        if (record.google) {
            record.owner = owner;
        } else {
            do {
                record.id = owner + "_" + std::to_string(ms++);
            } while (std::ranges::count_if(pending, [&](const auto& kept) { return kept.id == record.id; }) > 1);
        }
        platform::logInfo("CheckPayCMD: a proof kept before the login is named " + record.id);
        named = true;
    }
    if (named) {
        PayReceiptStore::save(pending);
    }
}

} // namespace vexar
