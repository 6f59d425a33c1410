// The platform service of the Baidu kit ("baidu"). Each login of the kit is checked by the
// operator's account web service, whose answer gives the login record (token, uid); a refused
// check logs the kit out without a word. Each payment first registers its order there and pays
// through the kit only once that succeeded. Both requests are POSTs of form fields to fixed
// paths of the host KitSettings::accountServiceHost, one requester for each, under the wait
// window. The kit's account change and an expired session go back to the zone screen.
#pragma once

#include "launcher/kits/BaiduExtension.h"
#include "login/kits/ChannelKitService.h"
#include "models/vo/ChargeVO.h"
#include "services/HTTPLoader.h"

namespace platform {
class HttpClient;
class WallClock;
} // namespace platform

namespace vexar {

class SelfModel;

class BaiduService final : public ChannelKitService {
public:
    static constexpr const char* VERIFY_PATH = "/distuser/verify?nocache=";
    static constexpr const char* ORDER_PATH = "/distpay/registerorder?nocache=";
    static constexpr const char* CID = "796842";
    static constexpr const char* APPID = "100001";
    static constexpr const char* LOGIN_RESULT = "SDK_FUNCTION_LOGIN_RESULT";
    static constexpr const char* CHANGE_ACCOUNT_RESULT = "SDK_FUNCTION_CHANGEACCOUNT_RESULT";
    static constexpr const char* SESSION_INVALID_RESULT = "SDK_FUNCTION_SESSIONINVALID_RESULT";
    static constexpr const char* SESSION_EXPIRED = "账号会话失效";
    static constexpr const char* CHECK_FAILED = "账号服务器验证失败";
    static constexpr const char* ORDER_FAILED = "注册订单号失败";

    // The kit and the HTTP client are the launcher's unless given; the clock stamps the
    // requests' nocache values (the system's clock unless given).
    BaiduService(std::shared_ptr<LoginModel> loginModel, std::shared_ptr<SelfModel> selfModel,
                 BaiduExtension* kit = nullptr, platform::HttpClient* http = nullptr,
                 std::shared_ptr<const platform::WallClock> clock = nullptr);
    ~BaiduService() override;

    // The kit stays logged in, and so does the login record.
    void logout() override {}

private:
    ChannelKit& kit() override { return *m_kit; }
    void listen() override;
    void startCalls() override;
    void kitLogin() override { m_kit->sdkLogin(); }
    void kitPay(const ChargeVO& item, const ZoneVO& zone) override;

    void onResult(const platform::NativeStatus& status);
    void checkLogin();
    void onChecked(const HTTPLoader::Answer& answer);
    void onCheckFailed();
    void onRegistered(const HTTPLoader::Answer& answer);
    void onRegisterFailed();

    // The form fields every request starts with: the ids and the kit's login.
    HTTPLoader::Variables kitFields();
    std::string address(const char* path) const;
    // False, with the failure's alert, when there is no HTTP client to send with.
    bool post(HTTPLoader* requester, const char* path, HTTPLoader::Variables fields);

    std::shared_ptr<SelfModel> m_selfModel;
    KitHandle<BaiduExtension> m_kit;
    std::shared_ptr<const platform::WallClock> m_clock;
    std::unique_ptr<HTTPLoader> m_verifier;
    std::unique_ptr<HTTPLoader> m_orders;
    ChargeVO m_paying;
    std::string m_payExt;
};

} // namespace vexar
