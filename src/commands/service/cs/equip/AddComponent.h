// A piece the player has just gained ("4442", Channel2U_AddComponent): it joins its kind's list
// and the list of all pieces, which are sorted again, and is appended to the unworn pieces; then
// UPDATE_EQUIP_LIST. A push without a piece, or with one the tables do not know, is logged and
// changes nothing.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_AddComponent;
}

namespace vexar {

class EquipConfig;
class SelfModel;

class AddComponent : public MessageCommand<protocol::Channel2U_AddComponent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AddComponent& push) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<EquipConfig> m_equipConf;
};

} // namespace vexar
