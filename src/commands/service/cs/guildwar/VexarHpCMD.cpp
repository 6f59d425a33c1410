/*
 * Copies the hit points out of the message into a list of its own and hands that to the listeners;
 * nothing is stored in a model.
 */
#include "commands/service/cs/guildwar/VexarHpCMD.h"

#include "enums/EnumEventType.h"
#include "models/vo/WarVexarHPVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarmap.pb.h"

#include <vector>

namespace vexar {

void VexarHpCMD::inject(platform::Injector& injector) { m_dispatcher = &injector.dispatcher(); }

void VexarHpCMD::execute(const protocol::Channel2U_VexarHp& push) {
    auto list = std::make_shared<std::vector<WarVexarHPVO>>();
    list->reserve(static_cast<std::size_t>(push.vvexarhp_size()));
    for (const auto& mech : push.vvexarhp()) {
        list->push_back(WarVexarHPVO{.pos = mech.npos(), .hp = mech.nhp()});
    }
    // Listeners share this one list through a const pointer. A message without mechs still raises
    // the event, with an empty list and not a null one.
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_VEXAR_HP, std::shared_ptr<const std::vector<WarVexarHPVO>>(list));
}

} // namespace vexar
