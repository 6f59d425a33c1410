/*
 * Ties store proofs to their buyer and sends them, without state of its own. The google flag
 * decides where the buyer stands: in the owner field for Google Play, inside the id for the App
 * Store. currentOwner, newId and ownerOf share the underscore format, so it can only be changed in
 * all of them together.
 */
#include "models/PayReceipts.h"

#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/PayReceiptStore.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/log/Log.h"
#include "protocol/pay.pb.h"
#include "services/SocketService.h"
#include "services/ids/PayIds.h"

#include <algorithm>
#include <chrono>

namespace vexar::PayReceipts {

bool isAppStoreEdition() {
    const std::string& key = GlobalConfig::g_Platform;
    return key == "ios" || key == "ios_t" || key == "ios_en" || key == "ios_eur";
}

bool isGooglePlayEdition() { return GlobalConfig::g_Platform == "and_t"; }

// Zone 12 and player 345 give "12_345". A database id of 0 counts as not known yet.
std::optional<std::string> currentOwner(const LoginModel& loginModel, const SelfModel& selfModel) {
    const auto& zone = loginModel.currZone();
    if (!zone || !selfModel.playerVO || selfModel.playerVO->dbID == 0) {
        return std::nullopt;
    }
    return std::to_string(zone->id) + "_" + std::to_string(selfModel.playerVO->dbID);
}

std::string ownerOf(const PingModel::PayReceipt& record) {
    if (record.google) {
        return record.owner;
    }
    const auto first = record.id.find('_');
    // A failed first search is passed on as it is, because npos + 1 would wrap to 0 and search
    // from the start. In "12_345_1000" the underscores lie at 2 and 6, so the first six
    // characters, "12_345", are the owner. With fewer than two underscores the owner is empty.
    const auto second = first == std::string::npos ? first : record.id.find('_', first + 1);
    return second == std::string::npos ? std::string() : record.id.substr(0, second);
}

bool isUnnamed(const PingModel::PayReceipt& record) {
    return record.google ? record.owner.empty() : record.id.empty();
}

std::string newId(const std::string& owner, const std::vector<PingModel::PayReceipt>& kept) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    // With 1000 and 1001 taken for this owner, a clock at 1000 gives 1002. The kept list is
    // finite, so the loop ends.
    for (;;) {
        std::string id = owner + "_" + std::to_string(ms);
        if (std::ranges::none_of(kept, [&](const auto& record) { return record.id == id; })) {
            return id;
        }
        ++ms;
    }
}

void keepOrder(const LoginModel& loginModel, const SelfModel& selfModel, std::int32_t product,
               const std::string& order) {
    if (GlobalConfig::g_bForAudit || (!isAppStoreEdition() && !isGooglePlayEdition())) {
        return;
    }
    const auto owner = currentOwner(loginModel, selfModel);
    if (!owner) {
        platform::logWarning("PayReceipts: a purchase started while nobody is in the game; it is not kept");
        return;
    }
    // The result is not passed on; PayReceiptStore logs a failure itself.
    PayReceiptStore::keepOrder({product, *owner, order});
}

void send(SocketService& socketServ, const PingModel::PayReceipt& record) {
    protocol::U2Channel_IOSPay message;
    message.set_strparam(record.receipt);
    message.set_strid(record.id);
    if (record.google) {
        socketServ.send(EnumProto::U2CHANEL_NMID_GooglePay, message);
    } else {
        socketServ.send(EnumProto::U2CHANEL_NMID_IOSPay, message);
    }
}

} // namespace vexar::PayReceipts
