// Configurations added to the mech book ("4465", Channel2U_AddOrganInItem): nflag 0 appends them
// to the seen list, 1 to the owned list, any other value changes nothing. Nothing is removed or
// moved between the lists, and no event follows.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_AddOrganInItem;
}

namespace vexar {

class SelfModel;

class AddMSInBookCMD : public MessageCommand<protocol::Channel2U_AddOrganInItem> {
public:
    static constexpr std::int32_t SEEN = 0;
    static constexpr std::int32_t OWNED = 1;

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AddOrganInItem& addition) override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
