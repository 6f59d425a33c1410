/*
 * Plays steps of tweens one after another, the tweens within a step running together. Each step
 * starts the next from its tweens' completion callbacks, and the last one leads to onComplete.
 */
#include "views/fight/TimelineUtil.h"

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace vexar {

TimelineUtil::TimelineUtil(platform::Juggler& juggler) : m_juggler(juggler) {}

TimelineUtil& TimelineUtil::append(std::shared_ptr<platform::Tween> tween) {
    m_steps.push_back({std::move(tween)});
    return *this;
}

TimelineUtil& TimelineUtil::append(std::vector<std::shared_ptr<platform::Tween>> tweens) {
    m_steps.push_back(std::move(tweens));
    return *this;
}

TimelineUtil& TimelineUtil::setOnComplete(std::function<void()> onComplete) {
    m_onComplete = std::move(onComplete);
    return *this;
}

void TimelineUtil::start() {
    startStep(0);
}

void TimelineUtil::startStep(std::size_t step) {
    if (step >= m_steps.size()) {
        // Moved out before the call, so it runs at most once, even if start is called again.
        if (const auto onComplete = std::move(m_onComplete)) {
            onComplete();
        }
        return;
    }
    auto pending = std::make_shared<std::size_t>(m_steps[step].size());
    // An empty step has no tween to report its end, so it is passed over at once.
    if (*pending == 0) {
        startStep(step + 1);
        return;
    }
    // The timeline must be owned by a shared_ptr: if it is released, running tweens finish but no
    // further step starts.
    const std::weak_ptr<TimelineUtil> weak = weak_from_this();
    for (const auto& tween : m_steps[step]) {
        tween->setOnComplete([weak, pending, step] {
            const auto self = weak.lock();
            // The counter is shared by the step's tweens: with three of them it falls from 3 to 0,
            // and only the last to finish moves on.
            if (self && --*pending == 0) {
                self->startStep(step + 1);
            }
        });
        m_juggler.add(tween);
    }
}

} // namespace vexar
