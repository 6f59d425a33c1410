/*
 * Checks the result code, then empties the guild list and rebuilds it in message order, each
 * record going in above the one before.
 */
#include "commands/chat/GuildChatHistoryCMD.h"

#include "enums/EnumChatModel.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/ChatVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/chat.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void GuildChatHistoryCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
}

void GuildChatHistoryCMD::execute(const protocol::Channel2U_GuildChatRec& history) {
    if (history.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, history.nret());
        return;
    }
    // Lines that ChatAckCMD filed earlier go as well, so they cannot stand beside their own copies
    // from the history.
    m_selfModel->lstChatGuild.removeAll();
    for (const auto& record : history.vrec()) {
        // Only the channel, the text and the talker are written; the ids and the guild, which
        // ChatAckCMD fills, are not set here.
        auto line = ObjectPool::borrow<ChatVO>();
        line->model = EnumChatModel::chatmode_guild;
        line->content = record.strtxt();
        line->talkerName = record.strname();
        m_selfModel->lstChatGuild.unshift(line);
        m_dispatcher->dispatch(EnumEventType::UPDATE_CHAT);
    }
}

} // namespace vexar
