// A piece the player has just gained ("4442", Channel2U_AddComponent): it joins its kind's list
// and the list of all pieces, which are sorted again, and is appended to the unworn pieces; then
// UPDATE_EQUIP_LIST. A piece already held under that dbid takes the pushed values in place, so it
// stays once in every list. A push without a piece, with one the tables do not know, or naming
// another kind for a held piece, is logged and changes nothing.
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
class EquipVO;
class SelfModel;

class AddComponent : public MessageCommand<protocol::Channel2U_AddComponent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AddComponent& push) override;

private:
    // The held record takes the pushed values and keeps its wearer, so the mech's slot, the
    // lists and the unworn pieces go on sharing it; false (logged) when the kinds differ.
    static bool replaceHeld(EquipVO& held, const EquipVO& pushed);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<EquipConfig> m_equipConf;
};

} // namespace vexar
