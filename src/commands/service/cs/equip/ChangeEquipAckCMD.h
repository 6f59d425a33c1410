// The equip answer ("4422", Channel2U_ChangeComponent). A piece the player holds goes into the
// mech's slot of its kind: out of another mech's slot that held it, the slot's former piece back
// among the unworn pieces, itself out of them. Any other dbid (0 among them) takes the slot's
// piece off and lists it last among the unworn. The lists are sorted again; then REMOVE_ALLEQUIP,
// UPDATE_MS, NEXT_GUIDE and, for a mech of the main troop, SHOW_ZHANLIEFFECT with the power before.
// A mech the player does not hold, a kind outside 1 to 5 and the take-off of an empty slot are
// logged and change nothing.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_ChangeComponent;
}

namespace vexar {

class EquipVO;
class SelfModel;
class VexarVO;

class ChangeEquipAckCMD : public WaitedAnswerCMD<protocol::Channel2U_ChangeComponent> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ChangeComponent& answer) override;
    // False (logged) when the slot was empty.
    bool takeOff(VexarVO& mech, std::size_t slot);
    void putOn(const std::shared_ptr<VexarVO>& mech, const std::shared_ptr<EquipVO>& piece);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
