// The zone screen (SHOW_ZONE, raised once the platform kit is started and after every quit to
// the zone screen): begins the login road with START_LOGIN, 1 for the server selection. Start
// parameters of a hosting loader that name a shown zone choose it and ask for the login window
// (0) instead.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class LoginModel;

class ShowZonesCMD : public platform::TypedCommand<platform::NoData> {
public:
    static constexpr std::int32_t LOGIN_WINDOW = 0;
    static constexpr std::int32_t SERVER_SELECTION = 1;

    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    // True when the start parameters named a shown zone, which is then chosen.
    bool chooseZoneOfStartParameters();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<LoginModel> m_loginModel;
};

} // namespace vexar
