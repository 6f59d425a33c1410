// The platform service of the overseas iOS editions ("ios_en", "ios_eur"), over the launcher's
// RivmoIOSExtension. The kit reports a login as "loginAccountReturnUid" with a JSON object that
// is held whatever it holds (uid, token, tokenExpire, sign for the login server), and a logout
// as "accountLogOut", after which the client goes back to the zone screen. No payment report
// is listened to.
#pragma once

#include "login/PublisherKitService.h"

namespace vexar {

class RivmoIOSExtension;

class RivmoIOSService final : public PublisherKitService {
public:
    static constexpr const char* LOGIN_REPORT = "loginAccountReturnUid";
    static constexpr const char* LOGOUT_REPORT = "accountLogOut";

    // The kit is the launcher's (GlobalConfig::g_Loader), or the one given.
    RivmoIOSService(std::shared_ptr<SelfModel> selfModel, std::shared_ptr<LoginModel> loginModel,
                    RivmoIOSExtension* kit = nullptr);

private:
    NativeExtension* kit() override;
    void kitLogin() override;
    void kitPay(const Payment& payment) override;
    void kitLevelReport(const std::string& step, std::int32_t level, const std::string& serverID,
                        const std::string& character) override;
    void onKitStatus(const platform::NativeStatus& status) override;

    RivmoIOSExtension* m_kit;
};

} // namespace vexar
