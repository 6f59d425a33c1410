/*
 * Ties pending proofs of purchase to a player and puts them on the wire. currentOwner and ownerOf
 * build the same "zone_player" text from the two sides, so callers can compare them directly.
 */
#include "commands/service/cs/vip/PayReceipts.h"

#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "protocol/pay.pb.h"
#include "services/EnumProto.h"
#include "services/SocketService.h"

namespace vexar::PayReceipts {

bool isAppStoreEdition() {
    const std::string& key = GlobalConfig::g_Platform;
    return key == "ios" || key == "ios_t" || key == "ios_en" || key == "ios_eur";
}

bool isGooglePlayEdition() { return GlobalConfig::g_Platform == "and_t"; }

std::optional<std::string> currentOwner(const LoginModel& loginModel, const SelfModel& selfModel) {
    const auto& zone = loginModel.currZone();
    // A player id of 0 counts as not yet known.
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
    // A missing first "_" is carried over as npos, because npos + 1 wraps to 0 and would restart
    // the search. For "3_42_7" the marks are at 1 and 4, which gives "3_42"; "3_42" alone has no
    // second mark and gives an empty owner, equal to no current one.
    const auto second = first == std::string::npos ? first : record.id.find('_', first + 1);
    return second == std::string::npos ? std::string() : record.id.substr(0, second);
}

// Both stores share one message body, and the message id alone tells them apart.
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
