/*
 * Turns each relayed message into a pooled ChatVO: execute() fills it, listOf() picks the list by
 * channel and file() stores it. The records circulate between ObjectPool and the lists of
 * SelfModel, so a line without a list goes straight back and a full list gives up its oldest row
 * first.
 */
#include "commands/chat/ChatAckCMD.h"

#include "enums/EnumChatModel.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/ChatVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/chat.pb.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void ChatAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
}

void ChatAckCMD::execute(const protocol::Channel2U_Chat& chat) {
    auto line = ObjectPool::borrow<ChatVO>();
    line->model = chat.nmode();
    line->content = chat.strcontent();
    line->snsid = chat.strtalkersnsid();
    line->guidName = chat.strtalkerguild();
    line->guiddbid = static_cast<std::int32_t>(chat.nguilddbid());
    line->dbID = playerIdOf(chat.ntalkserdbid());
    switch (line->model) {
    // System and game-master lines get a fixed talker name; the name in the message is used for
    // the other channels only.
    case EnumChatModel::chatmode_system:
        line->talkerName = GlobalString::SYSTEM_NOTICE;
        m_dispatcher->dispatch(EnumEventType::APPEND_MARQUEE, line->content);
        break;
    case EnumChatModel::chatmode_gm:
        line->talkerName = GlobalString::GM;
        break;
    default:
        line->talkerName = chat.strtalkername();
        break;
    }
    platform::ListCollection* list = listOf(*line);
    if (!list) {
        ObjectPool::giveBack(std::move(line));
        return;
    }
    file(*list, line);
}

platform::ListCollection* ChatAckCMD::listOf(const ChatVO& line) const {
    switch (line.model) {
    case EnumChatModel::chatmode_public:
    case EnumChatModel::chatmode_gm:
        return &m_selfModel->lstChatWorld;
    case EnumChatModel::chatmode_guild:
        return &m_selfModel->lstChatGuild;
    case EnumChatModel::chatmode_system:
        return &m_selfModel->lstChatSys;
    default:
        return nullptr;
    }
}

void ChatAckCMD::file(platform::ListCollection& list, const std::shared_ptr<ChatVO>& line) {
    // New rows go in at the front, so pop() takes the oldest from the back. A list of 41 drops to
    // 40 and returns to 41. One made longer by GuildChatHistoryCMD, say 60 rows, loses one and
    // gains one, and so stays at 60.
    if (list.length() >= MAX_ROWS) {
        std::any oldest = list.pop();
        // The pointer form of any_cast gives null instead of throwing when a row holds another
        // type; such a row is dropped without going to the pool.
        if (auto* record = std::any_cast<std::shared_ptr<ChatVO>>(&oldest)) {
            ObjectPool::giveBack(std::move(*record));
        }
    }
    list.unshift(line);
    const auto& player = m_selfModel->playerVO;
    // Without a player record the line stays filed, but neither the count nor the event follows.
    if (!player || line->dbID != player->dbID) {
        return;
    }
    // Compares the list, not the channel, so a game-master line bearing the player's id counts
    // too.
    if (&list == &m_selfModel->lstChatWorld) {
        ++m_selfModel->chatCount;
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_CHAT);
}

} // namespace vexar
