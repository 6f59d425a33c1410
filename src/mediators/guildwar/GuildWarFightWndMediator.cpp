/*
 * Connects the guild war battle window with the server's war events. Incoming events are passed to
 * the view, with sounds registered just before the effects that go with them, while taps become
 * requests and change nothing in the battle by themselves. The countdowns live in the view: the
 * time tick moves them, a death sets them, and attack reads them to decide whether a tap counts.
 * Full redraws read the war model, whereas tile, attack and log updates use the data in the event.
 */
#include "mediators/guildwar/GuildWarFightWndMediator.h"

#include "enums/EnumEventType.h"
#include "global/ContentLocation.h"
#include "global/GlobalVar.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/SelfModel.h"
#include "models/vo/GuildWarAttackVO.h"
#include "models/vo/GuildWarEventVO.h"
#include "models/vo/GuildWarTileVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/UserGuildVO.h"
#include "models/vo/WarVexarHPVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundManager.h"
#include "services/ids/GuildWarIds.h"
#include "services/ids/GuildWarMapIds.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr const char* SOUND_FOLDER = "res/sound/guildwar/";

} // namespace

GuildWarFightWndMediator::GuildWarFightWndMediator() {
    onClick(GuildWarFightWnd::CLICK_CLOSE, [this] {
        // Hiding comes first, so the window goes at once without waiting for the server to confirm
        // the leave.
        closeView({.keepHidden = true});
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_UserLeaveGuildWar);
    });
    onClick(GuildWarFightWnd::CLICK_AUTO,
            [this](const std::int32_t& mode) { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_AutoFightGuildWar, mode); });
    onClick(GuildWarFightWnd::CLICK_ATTACK, [this](const std::int32_t& point) { attack(point); });
    onClick(GuildWarFightWnd::CLICK_BACK_SPACESHIP, [this] { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_UserBack); });
}

void GuildWarFightWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_guildWarModel);
    injector.inject(m_guildModel);
    injector.inject(m_selfModel);
    injector.inject(m_sounds);
}

void GuildWarFightWndMediator::onWire(platform::Wiring& wiring) {
    // The time value is ignored: each tick moves both countdowns on by one call.
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](const double&) {
        if (view()) {
            view()->reliveCDtimeDowncount();
            view()->actionCDtimeDowncount();
        }
    });
    wiring.on(EnumEventType::GUILD_WAR_INFO, [this] { redraw(); });
    wiring.on(EnumEventType::GUILD_WAR_UPDATE_TILE, [this](const std::shared_ptr<GuildWarTileVO>& tile) {
        if (!view() || !tile) {
            return;
        }
        view()->UpdateTile(tile);
        const auto& player = m_selfModel->playerVO;
        const PlayerId me = player ? player->dbID : 0;
        const auto& players = tile->userdbidArr;
        // Without a player the id falls back to 0, so the player is tested too; otherwise a 0
        // among the tile's users would be taken for the own position. A tile without the own id
        // leaves the marked position alone.
        if (player && std::find(players.begin(), players.end(), me) != players.end()) {
            view()->setMyPos(tile->tileid);
        }
    });
    wiring.on(EnumEventType::GUILD_WAR_VEXAR_HP, [this](const std::shared_ptr<const std::vector<WarVexarHPVO>>& list) {
        if (view()) {
            // A missing list is replaced by an empty one, so this event never hands the view a
            // null; the death handler below is the one that passes null.
            view()->setVexarHp(list ? list : std::make_shared<const std::vector<WarVexarHPVO>>());
        }
    });
    wiring.on(EnumEventType::GUILD_WAR_ATTACK, [this](const std::shared_ptr<GuildWarAttackVO>& attack) {
        if (view()) {
            // Registered before the view starts the attack, so that the sound's name is already
            // known by then.
            ensureSound("fight");
            view()->myAttackFight(attack);
        }
    });
    wiring.on(EnumEventType::GUILD_WAR_LOG, [this](const std::string& line) {
        if (view()) {
            view()->addGuildWarMsg(line);
        }
    });
    wiring.on(EnumEventType::GUILD_WAR_USER_LOG, [this](const std::string& line) {
        if (view()) {
            view()->addGuildWarMsg(line);
        }
    });
    wiring.on(EnumEventType::GUILD_WAR_EVENT, [this](const std::shared_ptr<GuildWarEventVO>& event) {
        if (view() && event) {
            // The name comes from the event's id: id 3 asks for war_event_3.
            ensureSound("war_event_" + std::to_string(event->id));
            view()->warEvent(*event, event->noriguild == ownGuildId());
        }
    });
    wiring.on(EnumEventType::GUILD_WAR_USER_DEAD, [this] {
        if (view()) {
            // A death drops the hit points and the action countdown and starts the revival one,
            // which then blocks attack until it has run down to 0.
            view()->setVexarHp(nullptr);
            view()->setActioncdtime(GuildWarFightWnd::NO_COUNTDOWN);
            view()->setRelivecdtime(GlobalVar::g_guildWar_relive_time);
        }
    });
    wiring.on(EnumEventType::GUILD_WAR_END, [this](const bool& won) {
        if (view()) {
            view()->warEnd(won);
        }
    });
}

void GuildWarFightWndMediator::attack(std::int32_t point) {
    // Both countdowns must have run out. With 0 left to act but 5 to revive, the tap is dropped
    // without a message.
    if (!view() || view()->actioncdtime() > 0 || view()->relivecdtime() > 0) {
        return;
    }
    // The view knows points on its map, the server knows tiles; 0 means the point has no tile, and
    // no request is sent.
    const std::int32_t tile = m_guildWarModel->tileOfPoint(point);
    if (tile == 0) {
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_UserAttackTile, tile);
}

void GuildWarFightWndMediator::redraw() {
    if (!view()) {
        return;
    }
    const auto& war = m_guildWarModel->guildWarVO;
    // The room and the three buffs are passed together, so the view is redrawn from one state of
    // the model.
    view()->setData(war->roomData, war->upBuffParam, war->middleBuffParam, war->downBuffParam);
}

void GuildWarFightWndMediator::ensureSound(const std::string& name) {
    // A name already registered is left alone, so repeated attacks do not add the same file again.
    // Without a sound manager the battle goes on silently.
    if (!m_sounds || m_sounds->hasSound(name)) {
        return;
    }
    // For the name fight the path is res/sound/guildwar/fight.mp3, which contentLocation then
    // resolves.
    const std::string path = SOUND_FOLDER + name + ".mp3";
    m_sounds->addExternalSound(name, contentLocation(path));
}

// Gives 0 while the model has no guild record for the player.
std::int32_t GuildWarFightWndMediator::ownGuildId() const {
    return m_guildModel->userGuildVO ? m_guildModel->userGuildVO->nguilddbid : 0;
}

} // namespace vexar
