/*
 * Works out from the player's own mech list which mechs were sold, since the message names none,
 * removes them one by one and then raises a single list update.
 */
#include "commands/service/cs/vexar/SellSilverOrganCMD.h"

#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <vector>

namespace vexar {
namespace {

// Kind of the mechs that exist only to be sold.
constexpr std::uint32_t KIND_SILVER = 5;

} // namespace

void SellSilverOrganCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
}

void SellSilverOrganCMD::execute() {
    // The ids are gathered first because removing a mech while walking vexarVec could invalidate
    // the loop. Kinds 5, 2, 5 give the first and third ids.
    std::vector<std::uint32_t> sold;
    for (const auto& mech : m_selfModel->playerVO->vexarVec) {
        if (mech && mech->kind == KIND_SILVER) {
            sold.push_back(mech->dbID);
        }
    }
    for (const std::uint32_t dbid : sold) {
        m_selfModel->removeVexar(dbid);
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_VEXAR_LIST);
}

} // namespace vexar
