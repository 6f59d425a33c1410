// The free-egg state pushed by the server ("4427", Channel2U_UserEggInfo): each record replaces
// its quality's in EggModel, a later one of the same quality winning. Nothing is raised; the egg
// tab and the city's badge read the model every second.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_UserEggInfo;
}

namespace vexar {

class EggModel;

class UserEggInfoCMD : public MessageCommand<protocol::Channel2U_UserEggInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UserEggInfo& push) override;

private:
    std::shared_ptr<EggModel> m_eggModel;
};

} // namespace vexar
