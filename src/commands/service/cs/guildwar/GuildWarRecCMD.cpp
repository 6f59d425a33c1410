/*
 * Rebuilds the whole bracket from each answer: first the guild objects, then the slots that point
 * to them, then the predicted pairings. Matches name guilds by id, so the guild list has to be
 * complete before any slot is filled. The finished bracket goes to the model before the event that
 * carries the same list.
 */
#include "commands/service/cs/guildwar/GuildWarRecCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarRecVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/InGuildWarVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwar.pb.h"

#include <vector>

namespace vexar {
namespace {

using Guilds = std::vector<std::shared_ptr<InGuildWarVO>>;

// The first guild of the war with the id; none for 0 or an id the answer lacks.
std::shared_ptr<InGuildWarVO> guildOf(const Guilds& guilds, std::int32_t id) {
    // An undecided match has winner id 0, so a pairing predicted from it gets an empty side
    // instead of a guild.
    if (id == 0) {
        return nullptr;
    }
    for (const auto& guild : guilds) {
        if (guild->nguilddbid == id) {
            return guild;
        }
    }
    return nullptr;
}

std::shared_ptr<GuildWarRecVO> emptySlot(std::int32_t slot) {
    auto record = std::make_shared<GuildWarRecVO>();
    record->warNO = slot;
    return record;
}

// The next round after the last match received: the winners of that round's matches, taken two
// by two in slot order, meet in the slots that follow, never beyond the last slot.
void predictNextRound(GuildWarVO::RecList& slots, const Guilds& guilds, std::int32_t round) {
    // The matches are copied out first because the loop below appends to the same list. If slots 9
    // to 12 hold the round, the winners of 9 and 10 meet in slot 13 and those of 11 and 12 in slot
    // 14. A match without a partner is left out.
    std::vector<std::shared_ptr<GuildWarRecVO>> ofRound;
    for (const auto& slot : slots) {
        if (slot->round == round) {
            ofRound.push_back(slot);
        }
    }
    for (std::size_t first = 0; first + 1 < ofRound.size(); first += 2) {
        const auto next = static_cast<std::int32_t>(slots.size()) + 1;
        if (next > GuildWarRecCMD::SLOTS) {
            return;
        }
        auto record = emptySlot(next);
        record->naguild = guildOf(guilds, ofRound[first]->nwinguilddbid);
        record->nbguild = guildOf(guilds, ofRound[first + 1]->nwinguilddbid);
        slots.push_back(std::move(record));
    }
}

} // namespace

void GuildWarRecCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_guildWarModel);
}

void GuildWarRecCMD::answered(const protocol::Channel2U_GuildWarRec& answer) {
    GuildWarVO& war = *m_guildWarModel->guildWarVO;
    Guilds guilds;
    for (const auto& entry : answer.vinwarguilds()) {
        auto guild = std::make_shared<InGuildWarVO>();
        guild->nguilddbid = entry.nguilddbid();
        guild->strguildname = entry.strguildname();
        guild->nhalf = entry.nhalf();
        guild->ngroup = entry.ngroup();
        guild->nrank = entry.nrank();
        guilds.push_back(std::move(guild));
    }
    war.vecGuild = guilds;

    // Stays 0 for a player without a guild, which the test for own matches below rules out.
    const std::int32_t ownGuild = m_guildModel->userGuildVO ? m_guildModel->userGuildVO->nguilddbid : 0;
    // NOTE: the start time is compared with the server's seconds divided by 1000, as the server's
    // first client did: every match of the own guild whose time is set qualifies.
    const double threshold = GlobalVar::g_ServerTime / 1000;
    // The number of empty slots ahead of the first match. With 8 guilds it is 8, so slot 9 takes
    // match 0 and slot 15 takes match 6. With no guilds it is 16, every index is negative and all
    // slots stay empty.
    const auto offset = static_cast<std::int64_t>(SLOTS) - answer.vinwarguilds_size();
    const auto& matches = answer.vsguildrec();
    auto slots = std::make_shared<GuildWarVO::RecList>();
    // Runs on the list's size, not on a counter, because predictNextRound can append slots too;
    // the next pass then continues after them.
    while (static_cast<std::int32_t>(slots->size()) < SLOTS) {
        const auto slot = static_cast<std::int32_t>(slots->size()) + 1;
        auto record = emptySlot(slot);
        const std::int64_t index = slot - 1 - offset;
        // Slots before the first match or after the last one keep just their number.
        const bool held = index >= 0 && index < matches.size();
        if (held) {
            const auto& match = matches.Get(static_cast<int>(index));
            record->naguild = guildOf(guilds, match.naguildbid());
            record->nbguild = guildOf(guilds, match.nbguildbid());
            record->wartime = match.nwartime();
            record->round = match.nround();
            record->nwinguilddbid = match.nwinguilddbid();
            const bool ours = ownGuild != 0 && ((record->naguild && record->naguild->nguilddbid == ownGuild) ||
                                                (record->nbguild && record->nbguild->nguilddbid == ownGuild));
            // When several own matches qualify, the one in the highest slot sets the start time,
            // since each overwrites the one before.
            if (ours && record->wartime > threshold) {
                war.roomData->warStartTime = record->wartime;
            }
        }
        slots->push_back(record);
        // Checked after the slot is appended, so the prediction sees the last match as well. Slot
        // 14 is the highest that can trigger it, which leaves slot 15 for the final. Predicted
        // slots are never checked themselves, so just one round is predicted.
        if (held && index == matches.size() - 1 && record->nwinguilddbid != 0 && slot <= SLOTS - 2) {
            predictNextRound(*slots, guilds, record->round);
        }
    }
    m_guildWarModel->initWarRec(slots);
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_UPDATE_WARREC, slots);
}

} // namespace vexar
