#include "commands/login/ConnectedCMD.h"

#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "login/LoginModel.h"
#include "models/PlatformModel.h"
#include "models/vo/PlayerId.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "protocol/login.pb.h"
#include "services/SocketService.h"
#include "services/ids/LoginIds.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

namespace vexar {
namespace {

// How a platform's kit login reaches the login server: its code, the member of the kit's login
// record that holds the user id (none: an empty id), and those that go as the parameters, in
// order. PP sends its whole record as the one parameter.
struct PlatformLogin {
    std::initializer_list<std::string_view> keys;
    std::int32_t code;
    const char* userId;
    std::initializer_list<const char*> params;
    bool wholeRecord = false;
};

const std::array<PlatformLogin, 18>& platformLogins() {
    static const std::array<PlatformLogin, 18> rows = {{
        {{"nuvel"}, 1, "userid", {"token", "tokenExpire", "sign"}},
        {{"pp"}, 2, nullptr, {}, true},
        {{"tbp"}, 3, "uid", {"session"}},
        {{"bd91"}, 4, "uid", {"session"}},
        {{"ky"}, 5, nullptr, {"token"}},
        {{"uc"}, 8, "uid", {"token"}},
        {{"xiaomi"}, 9, "uid", {"token"}},
        {{"qihu"}, 10, "uid", {"token"}},
        {{"baidu"}, 15, "uid", {"token"}},
        {{"youku"}, 16, "uid", {"token"}},
        {{"ios"}, 17, "userId", {"token", "tokenExpire", "sign"}},
        {{"and_t", "and_mycard"}, 18, "userid", {"token", "tokenExpire", "sign"}},
        {{"ios_t"}, 19, "userId", {"token", "tokenExpire", "sign"}},
        {{"lj", "ljios"}, 20, "userID", {"channelID", "token", "productCode"}},
        {{"and_en", "and_enoff"}, 21, "userid", {"token", "tokenexpire", "sign"}},
        {{"and_eur", "and_euroff"}, 22, "userid", {"token", "tokenexpire", "sign"}},
        {{"ios_en"}, 23, "uid", {"token", "tokenExpire", "sign"}},
        {{"ios_eur"}, 24, "uid", {"token", "tokenExpire", "sign"}},
    }};
    return rows;
}

const PlatformLogin* platformLoginOf(std::string_view platform) {
    for (const auto& row : platformLogins()) {
        if (std::find(row.keys.begin(), row.keys.end(), platform) != row.keys.end()) {
            return &row;
        }
    }
    return nullptr;
}

// A member of the kit's record as text: texts as they are, numbers in decimal, anything else
// (or nothing) as the empty text.
std::string memberText(const nlohmann::json* record, const char* member) {
    if (record == nullptr || member == nullptr || !record->is_object()) {
        return {};
    }
    const auto found = record->find(member);
    if (found == record->end()) {
        return {};
    }
    if (found->is_string()) {
        return found->get<std::string>();
    }
    return found->is_number() ? found->dump() : std::string();
}

std::string wholeRecordText(const nlohmann::json* record) {
    if (record == nullptr) {
        return {};
    }
    return record->is_string() ? record->get<std::string>() : record->dump();
}

std::int32_t clientVersion() {
    return platform::num::toInt32(platform::num::toNumber(GlobalConfig::CLIENTVERSION));
}

bool sendsPasswordAsAccountLogin() {
    return GlobalConfig::g_Platform == "ios" || GlobalConfig::g_Platform == "ios_t";
}

} // namespace

std::int32_t ConnectedCMD::languageIndex(std::string_view language) {
    constexpr std::array<std::string_view, 4> languages = {"cn", "en", "de", "es"};
    const auto found = std::find(languages.begin(), languages.end(), language);
    return found == languages.end() ? -1 : static_cast<std::int32_t>(found - languages.begin());
}

void ConnectedCMD::inject(platform::Injector& injector) {
    injector.inject(m_loginModel);
    injector.inject(m_platformModel);
    injector.inject(m_socketServ);
}

void ConnectedCMD::execute(const std::uint32_t& index) {
    if (index == GlobalVar::g_idLS) {
        if (m_loginModel->loginType == LoginModel::LOCAL) {
            sendAccountLogin();
        } else {
            sendPlatformLogin();
        }
    } else if (index == GlobalVar::g_idCS) {
        sendGameServerLogin();
    }
}

void ConnectedCMD::sendAccountLogin() {
    protocol::U2LS_Login login;
    login.set_nver(clientVersion());
    login.set_nidc(1);
    if (sendsPasswordAsAccountLogin()) {
        login.set_strsnsid(m_loginModel->account);
        login.set_strname(m_loginModel->passwd);
        m_socketServ->send(EnumProto::U2LS_NMID_AccountLogin, login);
        return;
    }
    login.set_strsnsid(m_loginModel->snsID);
    login.set_strname(m_loginModel->account);
    m_socketServ->send(EnumProto::U2LS_NMID_Login, login);
}

void ConnectedCMD::sendPlatformLogin() {
    const auto* platformLogin = platformLoginOf(GlobalConfig::g_Platform);
    if (platformLogin == nullptr) {
        platform::logError("ConnectedCMD: the platform " + GlobalConfig::g_Platform +
                           " has no login of its own on the login server; nothing is sent");
        return;
    }
    const auto data = m_platformModel->data();
    protocol::U2LS_PhoneLogin login;
    login.set_nver(clientVersion());
    login.set_nidc(1);
    login.set_eplatform(platformLogin->code);
    login.set_strsnsid(memberText(data.get(), platformLogin->userId));
    if (platformLogin->wholeRecord) {
        login.add_vparams(wholeRecordText(data.get()));
    }
    for (const char* param : platformLogin->params) {
        login.add_vparams(memberText(data.get(), param));
    }
    m_socketServ->send(EnumProto::U2LS_NMID_SnsLogin, login);
}

void ConnectedCMD::sendGameServerLogin() {
    protocol::U2Channel_LoginInfo login;
    login.set_strsnsid(m_loginModel->snsID);
    login.set_nidentitystatus(0);
    // The same 32 bits the login server handed over.
    login.set_nauthencode(static_cast<std::int32_t>(m_loginModel->authenCode));
    login.set_ndbid(wirePlayerId(m_loginModel->dbID));
    login.set_strtoken("");
    login.set_strpfkey("");
    login.set_eplatform(0);
    login.set_eidctype(languageIndex(GlobalConfig::g_language));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_Login_REQ, login);
}

} // namespace vexar
