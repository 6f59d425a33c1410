/*
 * Runs a clip and a rolling number side by side and ends them together. setData starts both, a
 * per-frame watch stops the clip on its hold frame, and the number's completion signal sends the
 * clip on to its closing frames. The clip's end then leads to onComplet, which a timer also calls
 * in case that chain does not finish.
 */
#include "uis/city/ZhanliEffect.h"

#include "global/GlobalVar.h"
#include "platform/anim/Animatable.h"
#include "platform/anim/Juggler.h"
#include "platform/display/MovieClip.h"
#include "tqfw/util/TimerManager.h"
#include "uis/city/NumberEff.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"

namespace vexar {
namespace {

// Calls its function on every display frame.
class EveryFrame final : public platform::Animatable {
public:
    explicit EveryFrame(std::function<void()> call) : m_call(std::move(call)) {}
    void advanceTime(double) override { m_call(); }

private:
    std::function<void()> m_call;
};

} // namespace

ZhanliEffect::ZhanliEffect() : ZhanliEffect(TimerManager::getInstance()) {}

ZhanliEffect::ZhanliEffect(TimerManager& timers) : m_timers(timers), m_number(std::make_shared<NumberEff>(timers)) {
    m_clip = s_commSwf().createMovieClip(getResName("mc_zhandouli"));
    // A looping clip would start over instead of ending the effect.
    m_clip->setLoop(false);
    m_clip->gotoAndStop(0);
    addQuiackChild(m_clip);
    if (const auto holder = LayoutParts(m_clip, "ZhanliEffect").find<platform::Sprite>("mcnum")) {
        m_number->setPosition(NUMBER_X, 0);
        holder->addQuiackChild(m_number);
    }
    setTouchable(false);
    m_clip->setCompleteFunction([this] { onComplet(); });
    m_number->addSignalListener(NumberEff::EFF_COMPLETE, [this](const std::any&) { close(); });
}

void ZhanliEffect::setData(std::int32_t oldPower, std::int32_t newPower) {
    m_closing = false;
    m_clip->gotoAndPlay(0);
    stopWatching();
    // The watch holds the window weakly, so a clock that still has it does not keep the window
    // alive.
    m_frameWatch = std::make_shared<EveryFrame>([self = weak_from_this()] {
        if (const auto alive = self.lock()) {
            static_cast<ZhanliEffect&>(*alive).holdOnItsFrame();
        }
    });
    juggler().add(m_frameWatch);
    m_number->setData(oldPower, newPower);
    // Centres the window, then shifts it: with a half width of 480 and a width of 300, x is 480 -
    // 150 + 50 = 380.
    setPosition(GlobalVar::g_halfWidth - width() / 2 + OFFSET_X, GlobalVar::g_halfHeight - height() / 2 + OFFSET_Y);
    // A run started before the last one ended drops the old timer first, so the full wait counts
    // from this start.
    m_timers.removeTimer(COMPLETE_TIMER);
    m_timers.registerTimer(COMPLETE_TIMER, COMPLETE_TICKS, 1, [self = weak_from_this()](const TimerManager::Arguments&) {
        if (const auto alive = self.lock()) {
            static_cast<ZhanliEffect&>(*alive).onComplet();
        }
    });
}

void ZhanliEffect::holdOnItsFrame() {
    // Once closing has begun the clip must run through, hence the flag; isPlaying keeps a clip
    // already held from being stopped again on each frame.
    if (!m_closing && m_clip->isPlaying() && m_clip->currentFrame() == HOLD_FRAME) {
        m_clip->stop();
    }
}

void ZhanliEffect::close() {
    m_closing = true;
    // Frames count from 0, so jumping to frame 7 needs at least 8 of them; a shorter clip has no
    // closing part and ends at once.
    if (m_clip->totalFrames() > CLOSE_FRAME) {
        m_clip->gotoAndPlay(CLOSE_FRAME);
    } else {
        onComplet();
    }
}

void ZhanliEffect::stopWatching() {
    if (m_frameWatch) {
        m_frameWatch->kill();
        m_frameWatch.reset();
    }
}

void ZhanliEffect::onComplet() {
    stopWatching();
    removeFromParent();
    m_timers.removeTimer(COMPLETE_TIMER);
}

void ZhanliEffect::dispose() {
    stopWatching();
    m_timers.removeTimer(COMPLETE_TIMER);
    BaseWnd::dispose();
}

} // namespace vexar
