/*
 * Lends out effect clips by symbol and takes them back for reuse. getWarEventUIByID hands out an
 * idle or new clip; the caller then picks how it returns: returnOnComplete when it has played,
 * holdUntil after a time, or recoverWarEventUI at once. All three ways end in recoverWarEventUI,
 * which files the clip by its name.
 */
#include "uis/guildwar/WarEffectPool.h"

#include "platform/display/MovieClip.h"
#include "platform/layout/LayoutLibrary.h"
#include "platform/log/Log.h"
#include "tqfw/util/TimerManager.h"
#include "uis/common/ArtDeadline.h"
#include "uis/common/MySwf.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace vexar {
namespace {

constexpr double EVENT2_SCALE = 0.9;
// The timer is given half seconds: a hold of 3 seconds is registered as 6 units.
constexpr std::int32_t TIMER_UNITS_PER_SECOND = 2;

std::uint64_t millisecondsNow() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

} // namespace

WarEffectPool::WarEffectPool(std::shared_ptr<MySwf> library) : m_library(std::move(library)) {}

WarEffectPool::~WarEffectPool() { removeTimers(); }

std::shared_ptr<platform::MovieClip> WarEffectPool::makeClip(const std::string& symbol) {
    if (m_library->symbolKind(symbol) != platform::LayoutSymbolKind::MovieClip) {
        platform::logWarning("GuildWarFightWnd: no clip " + symbol);
        return nullptr;
    }
    auto clip = m_library->createMovieClip(symbol);
    // Keeps the effect from catching touches meant for what lies under it.
    clip->setTouchable(false);
    return clip;
}

std::shared_ptr<platform::MovieClip> WarEffectPool::getWarEventUIByID(const std::string& symbol, double x, double y) {
    std::shared_ptr<platform::MovieClip> clip;
    auto& idle = m_pool[symbol];
    if (!idle.empty()) {
        clip = idle.back();
        idle.pop_back();
    } else {
        clip = makeClip(symbol);
    }
    if (!clip) {
        return nullptr;
    }
    // The name is the pool's key: recoverWarEventUI reads it to find where the clip belongs, so a
    // borrower must not rename it.
    clip->setName(symbol);
    clip->setPosition(x, y);
    // A reused clip may still carry the scale of its last use.
    clip->setScaleX(1);
    clip->setScaleY(1);
    if (symbol == "mc_eff_event_2") {
        clip->setScale(EVENT2_SCALE);
    }
    clip->setLoop(false);
    clip->gotoAndPlay(0);
    return clip;
}

void WarEffectPool::recoverWarEventUI(const std::shared_ptr<platform::MovieClip>& clip) {
    if (m_disposed || !clip) {
        return;
    }
    if (const auto wait = m_clipWaits.find(clip.get()); wait != m_clipWaits.end()) {
        // Cancelled but not erased, since this call may come from that very wait's callback, and
        // erasing would destroy it while it runs.
        wait->second->cancel();
    }
    clip->setCompleteFunction({});
    clip->stop();
    clip->removeFromParent();
    auto& idle = m_pool[clip->name()];
    // A clip returned twice would otherwise stand in the pool twice and be lent to two borrowers
    // at once.
    if (std::find(idle.begin(), idle.end(), clip) == idle.end()) {
        idle.push_back(clip);
    }
    if (m_onReturned) {
        m_onReturned(clip->name());
    }
}

void WarEffectPool::returnOnComplete(const std::shared_ptr<platform::MovieClip>& clip) {
    auto& wait = m_clipWaits[clip.get()];
    if (!wait) {
        wait = std::make_unique<ArtDeadline>();
    }
    // The clip stores this callback, so a shared pointer in it would keep the clip alive through
    // itself.
    std::weak_ptr<platform::MovieClip> weak = clip;
    auto back = [this, weak] {
        // A clip already taken back has no parent, so whichever of the two triggers comes second
        // does nothing.
        if (const auto held = weak.lock(); held && held->parent()) {
            recoverWarEventUI(held);
        }
    };
    clip->setCompleteFunction(back);
    wait->armForClip(*clip, SLOWEST_CLIP_RATE, "the end of the war map clip " + clip->name(), back);
}

void WarEffectPool::holdUntil(const std::shared_ptr<platform::MovieClip>& clip, std::int32_t point, std::int32_t seconds) {
    // Otherwise a clip that ends early would go back before its time is up.
    clip->setCompleteFunction({});
    // Doubling more than 1073741823 seconds would overflow, so such a hold gets the largest value.
    const std::int32_t units = seconds > std::numeric_limits<std::int32_t>::max() / TIMER_UNITS_PER_SECOND
                                   ? std::numeric_limits<std::int32_t>::max()
                                   : seconds * TIMER_UNITS_PER_SECOND;
    // The serial keeps ids apart when two clips are held for the same point within one
    // millisecond.
    const std::string id = "warevent" + std::to_string(point) + "_" + std::to_string(millisecondsNow()) + "_" +
                           std::to_string(++m_timerSerial);
    m_timers.insert(id);
    std::weak_ptr<platform::MovieClip> weak = clip;
    TimerManager::getInstance().registerTimer(id, units, 1, [this, weak, id](const TimerManager::Arguments&) {
        m_timers.erase(id);
        if (const auto held = weak.lock(); held && held->parent()) {
            recoverWarEventUI(held);
        }
    });
}

void WarEffectPool::dispose() {
    removeTimers();
    m_timers.clear();
    m_clipWaits.clear();
    m_pool.clear();
    m_disposed = true;
}

std::size_t WarEffectPool::idleClips(const std::string& symbol) const {
    const auto idle = m_pool.find(symbol);
    return idle == m_pool.end() ? 0 : idle->second.size();
}

// Leaves the ids in the set; dispose clears them itself.
void WarEffectPool::removeTimers() {
    for (const auto& id : m_timers) {
        TimerManager::getInstance().removeTimer(id);
    }
}

} // namespace vexar
