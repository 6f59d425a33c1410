/*
 * Sets up the guild war map from the player, the map table and the war room, attaches the chat
 * panel and then looks for the point where the player stands. The position is set last, once the
 * map has its points.
 */
#include "commands/guildwar/ShowGuildWarFightCMD.h"

#include "configs/GuildWarMapConfig.h"
#include "models/GuildWarModel.h"
#include "models/SelfModel.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarTileVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "uis/chat/ChatPanel.h"
#include "uis/guildwar/GuildWarFightWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>

namespace vexar {

void ShowGuildWarFightCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_guildWarModel);
    injector.inject(m_mapConfig);
    injector.inject(m_selfModel);
}

void ShowGuildWarFightCMD::execute() {
    const auto& war = m_guildWarModel->guildWarVO;
    const auto& player = m_selfModel->playerVO;
    const auto window = openWindow<GuildWarFightWnd>(*m_viewManager, {.modal = true}, [&](GuildWarFightWnd& map) {
        map.setPlayervo(player);
        map.setMapData(m_mapConfig->dict());
        // The window comes from a cache, so marks of an earlier room are cleared before the new
        // room's data is set.
        map.resetInspire();
        map.setData(war->roomData, war->upBuffParam, war->middleBuffParam, war->downBuffParam);
    });
    if (const auto chat = cachedWindow<ChatPanel>()) {
        window->initChat(chat);
    }
    // Without a player or a room there is no position to look up, but the map stays open with what
    // it has.
    if (!player || !war->roomData) {
        return;
    }
    const PlayerId me = player->dbID;
    for (const auto& tile : war->roomData->vecTile) {
        // Null points are skipped. With points listing 7 and 8, then 9, then 9 again, player 9 is
        // placed on the second point and the search ends there.
        if (tile && std::find(tile->userdbidArr.begin(), tile->userdbidArr.end(), me) != tile->userdbidArr.end()) {
            // If no point lists the player, this is not reached and no position is set by this
            // command.
            window->setMyPos(tile->tileid);
            return;
        }
    }
}

} // namespace vexar
