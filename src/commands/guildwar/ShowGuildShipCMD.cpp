/*
 * Opens the ship lobby from two models and the ship table, then sends up to two separate requests
 * for what is still missing: the war records and the member list. The lobby is opened either way,
 * so it has to cope with data that arrives later.
 */
#include "commands/guildwar/ShowGuildShipCMD.h"

#include "configs/ShipNPCConfig.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildIds.h"
#include "services/ids/GuildWarIds.h"
#include "uis/guildwar/GuildShipWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildShipCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
    injector.inject(m_guildWarModel);
    injector.inject(m_shipConfig);
}

void ShowGuildShipCMD::execute() {
    // SHIP_SLOT is 3, so the building list must hold at least four slots; the slot itself may be
    // null.
    const auto& ship = m_guildModel->vecBuild[SHIP_SLOT];
    const auto& war = m_guildWarModel->guildWarVO;
    openWindow<GuildShipWnd>(*m_viewManager, {.modal = true}, [&](GuildShipWnd& lobby) {
        lobby.setBuildData(ship, m_guildModel->selfGuildInfo());
        // An unbuilt ship counts as level 0. The lobby then gets the rows for levels 0 and 1; a
        // ship of level 4 gets those for 4 and 5.
        const std::int32_t level = ship ? ship->level : 0;
        lobby.setData(war, m_shipConfig->getShipByLevel(level), m_shipConfig->getShipByLevel(level + 1));
    });
    // Tests for missing records only: a bracket that is held but empty is not asked for again.
    if (!war->vecGuildWarRec) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildWarRec);
    }
    if (!m_guildModel->memberVec || m_guildModel->memberVec->empty()) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildMemberList, 1);
    }
}

} // namespace vexar
