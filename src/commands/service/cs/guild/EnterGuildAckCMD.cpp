/*
 * Fills the guild model from one answer and only then asks for the guild view. The own member's
 * daily records come first, next the guild's record, then one slot for each building whose type
 * the building table knows. A missing guild record or an unknown building type is logged and does
 * not stop the entry.
 */
#include "commands/service/cs/guild/EnterGuildAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "common/LoadGroupVO.h"
#include "configs/GuildBuildConfig.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/guild.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {

void EnterGuildAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_guildBuildConfig);
}

void EnterGuildAckCMD::answered(const protocol::Channel2U_EnterGuild& answer) {
    const auto& own = m_guildModel->selfInfo();
    own->arrDevote.assign(answer.vdevoterec().begin(), answer.vdevoterec().end());
    // An empty list counts as not signed in, and the size test keeps index 0 from being read then:
    // no counts or a first count of 0 give false, 1 gives true.
    own->bSignup = !answer.vcounts().empty() && answer.vcounts(0) > 0;
    // Emptied first, so a second entry does not add the records twice; BuyGuildShopItemCMD raises
    // just the first record it finds for an item.
    own->arrShopRec.clear();
    for (const auto& record : answer.vshoprec()) {
        own->arrShopRec.push_back({record.nitemid(), record.nbuycount()});
    }
    if (answer.has_tguild()) {
        m_guildModel->setUserGuidInfo(*m_guildModel->selfGuildInfo(), answer.tguild());
    } else {
        // NOTE: the server sends the guild with every success; without it the record stays.
        platform::logWarning("EnterGuildAckCMD: an entry without the guild's record");
    }
    for (const auto& building : answer.vbuilds()) {
        const auto row = m_guildBuildConfig->getBuildByID(building.nbuildtype());
        if (!row) {
            platform::logWarning("EnterGuildAckCMD: no building of the type " + std::to_string(building.nbuildtype()) +
                                 " in the building table");
            // Skips this building alone; the ones after it are still set.
            continue;
        }
        auto slot = std::make_shared<GuildBuildVO>(row.get());
        slot->dbid = building.nbuilddbid();
        slot->level = building.nbuildlv();
        slot->nguilddbid = building.nguilddbid();
        // The slot is handed over last, with its id, level and guild already filled in.
        m_guildModel->setBuild(building.nbuildtype(), std::move(slot));
    }
    // Requested after the model is filled, since the SHOW_GUILD event it carries opens the view on
    // that data.
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init("guildgroup", platform::DeferredEvent(EnumEventType::SHOW_GUILD));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

} // namespace vexar
