/*
 * Plays recorded duels back one fight frame per timer tick on two sides, own and enemy, and shows
 * the countdown to their end. setData stores the state, fills both sides and starts a timer with
 * one tick for each frame; playFlash then moves a cursor of duel and frame index through the
 * state's list. The list is looked up again at each tick, so a later setData may replace the duels
 * under a running playback. Who won a duel is read from the room's result list, not worked out
 * from the bars.
 */
#include "uis/guildwar/GuildWarPioneerWnd.h"

#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildVSInfoVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/PioneerFightVO.h"
#include "platform/display/TextField.h"
#include "tqfw/util/TimerManager.h"
#include "uis/common/CardParts.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace vexar {
namespace {

constexpr const char* WAR_LAYOUT = "guildwarsignuplayout";
constexpr const char* PIONEER_SOUND = "pioneer";
constexpr std::int32_t CLOSE_X = 900;
constexpr std::int32_t CLOSE_Y = 10;

std::int64_t damageOf(const FightInfoVO& frame) {
    // Summed in 64 bits so that several large hits in one frame do not overflow; null results are
    // skipped.
    std::int64_t damage = 0;
    for (const auto& result : frame.vecAttackResult) {
        if (result) {
            damage += result->damage;
        }
    }
    return damage;
}

std::int32_t clampedDamage(std::int64_t damage) {
    // Limits the sum before narrowing: 3,000,000,000 becomes 2,147,483,647 instead of wrapping to
    // a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(damage, INT32_MIN, INT32_MAX));
}

std::string newFlashTimer() {
    static std::uint64_t serial = 0;
    // Counts up before use, so the first window's timer is "war_forward_flash_1".
    return std::string(GuildWarPioneerWnd::FLASH_TIMER) + "_" + std::to_string(++serial);
}

} // namespace

// m_body is declared before the two sides, so buildBody has run when they are built on it. Moving
// the members in the header would hand the sides a body not yet constructed.
GuildWarPioneerWnd::GuildWarPioneerWnd()
    : m_body(buildBody()), m_own(m_body, 1), m_enemy(m_body, 2), m_flashTimer(newFlashTimer()) {
    m_txtDowncount = LayoutParts(m_body, "GuildWarPioneerWnd").find<platform::TextField>("txtDowncount");
    SwfHelper::getInstance().createCloseBtn(s_commSwf(), CLOSE_X, CLOSE_Y, clickListener(), this);
    initSignal(PIONEER_WAR_END);
    // Attacks are settled on the shared loop signal, apart from the playback timer. The listener
    // captures this window, and dispose disconnects it.
    m_frameListener += GlobalVar::g_sigLoop.add([this] {
        m_own.settleAttacks();
        m_enemy.settleAttacks();
    });
}

// A window let go without dispose leaves no timer that would call it back.
GuildWarPioneerWnd::~GuildWarPioneerWnd() { TimerManager::getInstance().removeTimer(m_flashTimer); }

std::shared_ptr<platform::Sprite> GuildWarPioneerWnd::buildBody() {
    _swf = createSwf(WAR_LAYOUT);
    auto body = _swf->createSprite(getResName("spr_guild_war_fight_forward"));
    addQuiackChild(body);
    return body;
}

const std::vector<std::shared_ptr<PioneerFightVO>>* GuildWarPioneerWnd::duels() const {
    // Points into the room's own vector, so it holds only as long as m_state keeps that room;
    // fetch it again after the state changes.
    return m_state && m_state->roomData ? &m_state->roomData->vecPioneerFight : nullptr;
}

std::int32_t GuildWarPioneerWnd::ownGuildId() const {
    const auto& room = m_state ? m_state->roomData : nullptr;
    // 0 stands for a missing state, room or guild, and finishDuel never counts it as a winner.
    return room && room->myGuildInfo ? room->myGuildInfo->guildID : 0;
}

std::int32_t GuildWarPioneerWnd::enemyGuildId() const {
    const auto& room = m_state ? m_state->roomData : nullptr;
    return room && room->enemyGuildInfo ? room->enemyGuildInfo->guildID : 0;
}

void GuildWarPioneerWnd::setData(const std::shared_ptr<GuildWarVO>& state) {
    m_state = state;
    m_own.setState(state);
    m_enemy.setState(state);
    const auto* list = duels();
    // Past this test the state and its room are known to exist, which showSlot relies on without
    // checking.
    if (!list || list->empty()) {
        return;
    }
    const auto& room = *state->roomData;
    const auto& results = room.vpioneerwarret;
    // The results hold the winning guild's id for each duel: 7, 9, 7 gives guild 7 two wins and
    // guild 9 one.
    const auto wins = [&results](std::int32_t guild) {
        return static_cast<std::int32_t>(std::count(results.begin(), results.end(), guild));
    };
    m_own.setGuild(room.myGuildInfo ? room.myGuildInfo->guildName : std::string(), wins(ownGuildId()));
    m_enemy.setGuild(room.enemyGuildInfo ? room.enemyGuildInfo->guildName : std::string(), wins(enemyGuildId()));
    // A playback that has run out gives way to the duels of a later war.
    const bool laterWar = m_played && m_played != list->front() &&
                          TimerManager::getInstance().check(m_flashTimer) < 0;
    if (laterWar) {
        m_duelIndex = 0;
        m_frameIndex = 0;
        m_own.clearResults();
        m_enemy.clearResults();
    }
    // The total becomes the number of ticks: duels of 4, 0 and 5 frames need 9.
    std::int32_t frames = 0;
    for (std::size_t slot = 0; slot < PioneersItem::SLOTS; ++slot) {
        showSlot(slot);
        if (slot < list->size() && (*list)[slot]) {
            frames += static_cast<std::int32_t>((*list)[slot]->vecFightFrame.size());
        }
    }
    if (!m_played || laterWar) {
        m_played = list->front();
        startPlayback(frames);
    }
}

void GuildWarPioneerWnd::showSlot(std::size_t slot) {
    const auto& room = *m_state->roomData;
    const auto pioneerOf = [slot](const std::shared_ptr<GuildVSInfoVO>& guild) -> std::shared_ptr<GuildMemberVO> {
        return guild && slot < guild->vecPioneers.size() ? guild->vecPioneers[slot] : nullptr;
    };
    const auto own = pioneerOf(room.myGuildInfo);
    const auto enemy = pioneerOf(room.enemyGuildInfo);
    m_own.setPioneer(slot, own);
    m_enemy.setPioneer(slot, enemy);
    // A pioneer without an opponent is marked the winner at once, before any playback; with both
    // missing, neither side is.
    if (!own && enemy) {
        m_enemy.win(slot);
    }
    if (!enemy && own) {
        m_own.win(slot);
    }
}

void GuildWarPioneerWnd::startPlayback(std::int32_t frames) {
    // Comes before the frame test, so that duels without a single frame still get their winners
    // marked though no timer starts.
    passEmptyDuels();
    if (frames <= 0) {
        return;
    }
    TimerManager::getInstance().registerTimer(m_flashTimer, FLASH_INTERVAL, frames,
                                              [this](const TimerManager::Arguments&) { playFlash(); });
}

void GuildWarPioneerWnd::passEmptyDuels() {
    const auto* list = duels();
    while (list && m_duelIndex < list->size() &&
           (!(*list)[m_duelIndex] || (*list)[m_duelIndex]->vecFightFrame.empty())) {
        // The winner is marked before the index moves on, since an empty duel gets no tick of its
        // own.
        finishDuel(m_duelIndex);
        ++m_duelIndex;
        m_frameIndex = 0;
    }
}

void GuildWarPioneerWnd::finishDuel(std::size_t duel) {
    const auto& results = m_state->roomData->vpioneerwarret;
    // A duel with no result yet, or an own guild id of 0, goes to the enemy side.
    const bool ownWon = duel < results.size() && results[duel] == ownGuildId() && ownGuildId() != 0;
    (ownWon ? m_own : m_enemy).win(duel);
    (ownWon ? m_enemy : m_own).dead(duel);
}

void GuildWarPioneerWnd::playFlash() {
    playSound(PIONEER_SOUND);
    // Duels replaced since the last tick may have left the cursor on an empty one; skipping it
    // here guarantees at least one frame below.
    passEmptyDuels();
    const auto* list = duels();
    if (!list || m_duelIndex >= list->size()) {
        TimerManager::getInstance().removeTimer(m_flashTimer);
        return;
    }
    const auto& frames = (*list)[m_duelIndex]->vecFightFrame;
    if (m_frameIndex >= frames.size()) {
        // Duels refreshed under the playback may be shorter: the duel is over.
        m_frameIndex = frames.size() - 1;
    }
    const auto& frame = frames[m_frameIndex];
    // A null frame still uses up its tick: it does 0 damage and is shown as an attack by the enemy
    // side.
    const std::int32_t damage = frame ? clampedDamage(damageOf(*frame)) : 0;
    const bool ownAttacks = frame && frame->bSelfAttack;
    PioneersItem& attacker = ownAttacks ? m_own : m_enemy;
    PioneersItem& target = ownAttacks ? m_enemy : m_own;
    attacker.attack(m_duelIndex);
    target.hurt(m_duelIndex);
    target.setBlood(m_duelIndex, damage);
    // The last frame closes its duel in the same tick. Empty duels after it must be passed now
    // too, because the timer has ticks for frames only and may not fire again.
    if (m_frameIndex + 1 >= frames.size()) {
        finishDuel(m_duelIndex);
        ++m_duelIndex;
        m_frameIndex = 0;
        passEmptyDuels();
    } else {
        ++m_frameIndex;
    }
}

void GuildWarPioneerWnd::downcount(std::int32_t now) {
    const std::int64_t end = m_state ? m_state->npineerfightendtime : 0;
    // With an end time of 1000, second 1000 shows zero without a signal, and second 1001 gives -1,
    // which is shown as zero and raises PIONEER_WAR_END.
    std::int64_t remaining = end - now;
    if (remaining < 0) {
        remaining = 0;
        dispatchSignals(PIONEER_WAR_END);
    }
    setText(m_txtDowncount,
            GlobalString::generateString(GlobalString::GUILD_WAR_START,
                                         GlobalFunction::getTimeString(static_cast<std::int32_t>(remaining))));
}

void GuildWarPioneerWnd::dispose() {
    // The timer and the loop listener both call into this window, so they are cut before the base
    // class takes it down.
    TimerManager::getInstance().removeTimer(m_flashTimer);
    m_frameListener.disconnectAll();
    BaseWnd::dispose();
}

} // namespace vexar
