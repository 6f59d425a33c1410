/*
 * Works out the outcome from the winner's id and the player's membership, then plays the sound,
 * raises the end event and asks for the bracket, in that order.
 */
#include "commands/service/cs/guildwar/GuildWarEndCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundManager.h"
#include "protocol/guildwarroom.pb.h"
#include "services/ids/GuildWarIds.h"

namespace vexar {

void GuildWarEndCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
    injector.inject(m_sounds);
}

void GuildWarEndCMD::execute(const protocol::Channel2U_GuildWarEnd& answer) {
    const auto& membership = m_guildModel->userGuildVO;
    // A winner id of 0 is excluded first, so it cannot match a membership whose guild id is 0. For
    // own guild 7, a winner of 7 is a win, while 9 or 0 is a loss.
    const bool won = membership && answer.nwinguild() != 0 && answer.nwinguild() == membership->nguilddbid;
    m_sounds->playSound(won ? "win" : "fail");
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_END, won);
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildWarRec);
}

} // namespace vexar
