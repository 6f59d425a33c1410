/*
 * Builds the upgrade message from the picked costs and sends it behind the wait window. Items and
 * mechs go into separate lists of the message, and either may be empty.
 */
#include "commands/service/cs/evolution/LevelUpSlotReqCMD.h"

#include "enums/EnumEventType.h"
#include "models/vo/ItemVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/evolution.pb.h"
#include "services/SocketService.h"
#include "services/ids/EvolutionIds.h"

namespace vexar {

void LevelUpSlotReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void LevelUpSlotReqCMD::execute(const ChargeLevelUpVO& request) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_LevelUpSlot message;
    message.set_norgandbid(platform::num::toInt32(request.dbid));
    message.set_npos(request.pos);
    // Null entries are left out: an item with id 7 and count 3 followed by a null gives one
    // record, with id 7 and number 3.
    for (const auto& item : request.items) {
        if (item) {
            auto* cost = message.add_vcostitems();
            cost->set_nitemid(item->id);
            cost->set_nnum(item->count);
        }
    }
    // Mechs are sent as bare database ids without a count, so each one picked adds its own entry.
    for (const auto& mech : request.vexars) {
        if (mech) {
            message.add_vorgans(platform::num::toInt32(mech->dbID));
        }
    }
    m_socketServ->send(EnumProto::U2CHANEL_NMID_LevelUpSlot, message);
}

} // namespace vexar
