/*
 * Brings a whole client to the guild home for each guild-war lobby test and supplies the steps and
 * data the tests share. SetUp subscribes to the war events before it joins the guild and enters,
 * so events raised on the way in are noted too. After that, openLobby sends a load request through
 * the dispatcher and runs the client until the window shows. The bracket helper only builds an
 * answer from plain numbers; it sends nothing.
 */
#include "WarLobbyClient.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "protocol/guildwar.pb.h"
#include "services/ids/GuildWarRoomIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/guild/GuildWnd.h"
#include "uis/guildwar/GuildShipWnd.h"
#include "views/WindowOpener.h"

namespace warlobbytest {

using vexar::EnumEventType;

void WarLobbyClient::SetUp() {
    ASSERT_NO_FATAL_FAILURE(GuildClient::SetUp());
    warModel = client.container()->find<vexar::GuildWarModel>();
    ASSERT_NE(warModel, nullptr);
    for (const std::string name :
         {EnumEventType::GUILD_WAR_UPDATE_WARREC.name(), EnumEventType::GUILD_WAR_RANK.name(),
          EnumEventType::UPDATE_GUILDWARAWARD.name(), EnumEventType::SHOW_VIEWGIFT.name(),
          EnumEventType::ERROR_CODE.name(), EnumEventType::SHOW_GUILDWARAWARD.name(),
          EnumEventType::SHOW_GUILDWARFORMAT.name(), EnumEventType::SHOW_GUILDWAR.name(),
          EnumEventType::SHOW_GUILDWARRULE.name(), EnumEventType::SHOW_GUILDWARRANK.name(),
          vexar::EnumProto::U2CHANEL_NMID_EnterGuildWar.name()}) {
        // The lambda keeps its own copy of the name, because the loop variable is gone by the time
        // an event arrives.
        m_listening += dispatcher().addEventListener(name, [this, name](const platform::Event&) {
            m_warEvents.push_back(name);
        });
    }
    joinGuild();
    enter(sampleEntry());
    ASSERT_TRUE(client.runUntil([] {
        const auto home = vexar::cachedWindow<vexar::GuildWnd>();
        return home && home->stage() && home->visible();
    })) << "the guild home";
    client.runFrame();
    events();
    sentBytes();
}

std::vector<std::string> WarLobbyClient::warEvents() {
    std::vector<std::string> raised;
    // The swap empties the member, so each name is handed out once.
    raised.swap(m_warEvents);
    return raised;
}

void WarLobbyClient::openLobby() {
    auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
    // The request carries the event that is to follow the load, so the wait below covers both
    // steps.
    request->init("guildwargroup", platform::DeferredEvent(EnumEventType::SHOW_GUILDSHIP));
    dispatcher().dispatch(EnumEventType::LOADGROUP, request);
    ASSERT_TRUE(client.runUntil([] {
        const auto lobby = vexar::cachedWindow<vexar::GuildShipWnd>();
        return lobby && lobby->stage() && lobby->visible();
    })) << "the lobby";
}

protocol::Channel2U_GuildWarRec WarLobbyClient::bracket(std::int32_t guilds, const std::vector<Match>& matches) {
    protocol::Channel2U_GuildWarRec answer;
    answer.set_nret(0);
    for (std::int32_t at = 0; at < guilds; ++at) {
        auto* guild = answer.add_vinwarguilds();
        // The first guild gets GUILD and the rest count up from 101: three guilds get GUILD, 101
        // and 102, and zero guilds give an empty list.
        guild->set_nguilddbid(at == 0 ? GUILD : 100 + at);
        guild->set_strguildname(at == 0 ? "Iron Wolves" : "G" + std::to_string(100 + at));
    }
    for (const Match& match : matches) {
        auto* made = answer.add_vsguildrec();
        made->set_nround(match.round);
        made->set_naguildbid(match.a);
        made->set_nbguildbid(match.b);
        made->set_nwartime(match.time);
        made->set_nwinguilddbid(match.winner);
    }
    return answer;
}

vexar::GuildWarVO& WarLobbyClient::war() const { return *warModel->guildWarVO; }

} // namespace warlobbytest
