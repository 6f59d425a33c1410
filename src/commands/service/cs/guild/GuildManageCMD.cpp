/*
 * Turns a management notice into an alert and, for two of the types, a further step. The name is
 * escaped once, before the switch, and the alert lambda puts it into the text of the chosen case.
 * Acceptance also raises REMOVE_GUILDENTRY, while being kicked out may request the city and then
 * ends the membership, in the same order as GuildDismissCMD.
 */
#include "commands/service/cs/guild/GuildManageCMD.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "tqfw/util/ObjectPool.h"
#include "views/TQViewManager.h"

namespace vexar {
namespace {

// Values of nmanagetype; 3 has no constant here, so it reaches the default branch and shows
// nothing.
constexpr std::int32_t ACCEPTED = 0;
constexpr std::int32_t KICKED = 1;
constexpr std::int32_t OFFICER = 2;
constexpr std::int32_t LEADER = 4;
constexpr std::int32_t DENIED = 5;

} // namespace

void GuildManageCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
    injector.inject(m_viewManager);
}

// NOTE: the guild's name comes from the server and goes into alert texts that read markup.
void GuildManageCMD::execute(const protocol::Channel2U_GuildManageMember& answer) {
    const std::string name = platform::escapeMarkup(answer.strguildname());
    // The lambda holds name by reference, so it must not outlive this call.
    const auto alert = [this, &name](const std::string& text) {
        auto message = ObjectPool::borrow<MessageVO>();
        message->init(GlobalString::generateString(text, name));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
    };
    switch (answer.nmanagetype()) {
    case ACCEPTED:
        alert(GlobalString::JOIN_GUILD_SUCC);
        m_dispatcher->dispatch(EnumEventType::REMOVE_GUILDENTRY);
        break;
    case KICKED:
        alert(GlobalString::BE_KICKOUT);
        // NOTE: a fight on screen is not cut short; its end brings the player to the city.
        if (m_guildModel->bInGuild && !m_viewManager->fightSwf) {
            auto city = ObjectPool::borrow<LoadGroupVO>();
            city->init("citygroup", platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
            m_dispatcher->dispatch(EnumEventType::LOADGROUP, city);
        }
        // Stands outside the condition: the membership ends even when the guild home is closed or
        // a fight keeps the city from loading.
        m_guildModel->quitGuild();
        break;
    case OFFICER:
        alert(GlobalString::BE_OFFICER);
        break;
    case LEADER:
        alert(GlobalString::BE_KING);
        break;
    case DENIED:
        alert(GlobalString::JOIN_GUILD_DENY);
        break;
    default:
        break;
    }
}

} // namespace vexar
