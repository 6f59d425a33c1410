/*
 * Gathers equipment parts in a static optional and touches the player's lists only when the last
 * part arrives, so the former lists stay whole until then. The optional doubles as the state: the
 * first part creates it, and the last one resets it.
 */
#include "commands/service/cs/equip/AllEquipCMD.h"

#include "commands/service/cs/equip/EquipRecords.h"
#include "configs/EquipConfig.h"
#include "enums/EnumEquip.h"
#include "global/NewLoginHooks.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "protocol/equip.pb.h"

#include <optional>

namespace vexar {
namespace {

// The pieces of the parts received so far; nothing while no set is arriving.
std::optional<PlayerVO::List<EquipVO>>& s_vecEquip() {
    static std::optional<PlayerVO::List<EquipVO>> collected;
    [[maybe_unused]] static const bool hooked = NewLoginHooks::add("AllEquipCMD", [] { collected.reset(); });
    return collected;
}

} // namespace

bool AllEquipCMD::isCollecting() {
    return s_vecEquip().has_value();
}

void AllEquipCMD::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_equipConf);
}

void AllEquipCMD::execute(const protocol::Channel2U_AllComponent& part) {
    auto& collected = s_vecEquip();
    if (!collected) {
        collected.emplace();
    }
    for (const protocol::msgComponent& record : part.vcomponents()) {
        // A rejected record is left out and the rest of the set goes on.
        if (auto piece = equipFromRecord(record, *m_equipConf)) {
            collected->push_back(std::move(piece));
        }
    }
    if (part.bfinished() == 0) {
        return;
    }
    auto& lists = m_selfModel->playerVO->equipVec;
    // A kind without pieces gets an empty list, so nothing of a former set survives. The lists by
    // kind share their piece objects with the list of all pieces.
    for (std::int32_t kind = EnumEquip::WEAPON; kind <= EnumEquip::ENERGY; ++kind) {
        PlayerVO::List<EquipVO> ofKind;
        for (const auto& piece : *collected) {
            if (piece->type == kind) {
                ofKind.push_back(piece);
            }
        }
        lists[static_cast<std::size_t>(kind)] = std::move(ofKind);
    }
    // Moved only now, because the loop above still reads the collected pieces.
    lists[EnumEquip::ALL] = std::move(*collected);
    // Moving the list out does not empty the optional; without the reset isCollecting would stay
    // true.
    collected.reset();
}

} // namespace vexar
