/*
 * Collects the pages in static storage outside the command object, and the last page moves them
 * into the player in one step; until then vexarVec keeps its earlier content. The optional is
 * itself the state: a value means that a list is arriving, which is what isCollecting reports. The
 * gold-egg list is not buffered but filled directly, page by page.
 */
#include "commands/service/cs/vexar/AllVexarCMD.h"

#include "commands/service/cs/vexar/OrganismTables.h"
#include "configs/AdvanceConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "global/NewLoginHooks.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "protocol/vexar.pb.h"

#include <string>

#include <optional>
#include <vector>

namespace vexar {
namespace {

// The mechs of the pages received so far; nothing while no list is arriving.
std::optional<PlayerVO::List<VexarVO>>& s_vecMS() {
    static std::optional<PlayerVO::List<VexarVO>> collected;
    // A static's initialiser runs once, so the hook is registered on the first call and not again
    // on later ones.
    [[maybe_unused]] static const bool hooked = NewLoginHooks::add("AllVexarCMD", [] { collected.reset(); });
    return collected;
}

// A piece counts as unworn when its weak link to a mech has expired, which covers both a link
// never set and a mech that is gone. The links must therefore be up to date before this runs.
void rebuildUnwornEquipment(SelfModel& self) {
    std::vector<std::any> unworn;
    for (const auto& piece : self.playerVO->equipVec[EnumEquip::ALL]) {
        if (piece && piece->vexar.expired()) {
            unworn.emplace_back(piece);
        }
    }
    self.lstEquips.setData(std::move(unworn));
}

} // namespace

bool AllVexarCMD::isCollecting() {
    return s_vecMS().has_value();
}

void AllVexarCMD::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_vexarConf);
    injector.inject(m_vexarExpConf);
    injector.inject(m_advanceConf);
    injector.inject(m_chargeConf);
}

void AllVexarCMD::execute(const protocol::Channel2U_AllOrganism& page) {
    PlayerVO& player = *m_selfModel->playerVO;
    auto& collected = s_vecMS();
    if (!collected) {
        collected.emplace();
        player.vexarWithGoldVec.clear();
    }
    const auto tables = organismTables(*m_vexarConf, *m_vexarExpConf, *m_advanceConf, *m_chargeConf);
    for (const protocol::msgOrganism& record : page.vorganisms()) {
        auto mech = VexarVO::fromOrganism(record, tables, player, VexarVO::EquipLink::FitAndLink);
        if (!mech) {
            platform::logWarning("AllVexarCMD: mech " + std::to_string(record.ndbid()) + " of the unknown mech id " +
                                 std::to_string(record.nid()) + " left out");
            continue;
        }
        m_selfModel->sortEquip();
        // The gold-egg list has to take its pointer first, because the move below leaves mech
        // empty.
        if (mech->bGoldEgg) {
            player.vexarWithGoldVec.push_back(mech);
        }
        collected->push_back(std::move(mech));
    }
    // With pages of 30, 30 and 12 mechs and bfinished 0, 0 and 1, the first two return here and
    // the third installs all 72.
    if (page.bfinished() <= 0) {
        return;
    }
    player.vexarVec = std::move(*collected);
    // A moved-from optional still holds a value. Without the reset isCollecting would stay true,
    // and the next list would not start as a new one.
    collected.reset();
    m_selfModel->orderVexarByPower();
    rebuildUnwornEquipment(*m_selfModel);
}

} // namespace vexar
