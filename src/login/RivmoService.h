// The platform service of the overseas Android editions ("and_en", "and_enoff", "and_eur",
// "and_euroff"), over the launcher's RivmoExtension. The kit reports its login as "rivmo_login"
// with a JSON object: result 1 logs in (the object is held for the login server: userid, token,
// tokenexpire, sign), result 3 means the kit ended the login and the client goes back to the
// zone screen, any other result is a failed login. Its payment report "rivmo_pay" is not used:
// a completed purchase arrives as the game server's paid-products message.
#pragma once

#include "login/PublisherKitService.h"

namespace vexar {

class RivmoExtension;

class RivmoService final : public PublisherKitService {
public:
    static constexpr const char* LOGIN_REPORT = "rivmo_login";
    static constexpr std::int32_t LOGGED_IN = 1;
    static constexpr std::int32_t KIT_ENDED_LOGIN = 3;

    // The kit is the launcher's (GlobalConfig::g_Loader), or the one given.
    RivmoService(std::shared_ptr<SelfModel> selfModel, std::shared_ptr<LoginModel> loginModel,
                 RivmoExtension* kit = nullptr);

private:
    NativeExtension* kit() override;
    void kitLogin() override;
    void kitPay(const Payment& payment) override;
    void kitLevelReport(const std::string& step, std::int32_t level, const std::string& serverID,
                        const std::string& character) override;
    void onKitStatus(const platform::NativeStatus& status) override;

    RivmoExtension* m_kit;
};

} // namespace vexar
