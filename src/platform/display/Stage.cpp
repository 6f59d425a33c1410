/*
 * Keeps a list of active touches and turns each accepted report into one event on the object hit
 * when that touch began. A begin chooses the target by hit testing and adds an entry; later
 * reports update the entry and reuse its target. An ended touch leaves the list only after its
 * event has been delivered.
 */
#include "platform/display/Stage.h"

#include "platform/display/TouchEvent.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <string>

namespace platform {

Stage::Stage(double width, double height) : m_width(width), m_height(height) { setName("stage"); }

void Stage::setStageSize(double width, double height) {
    m_width = width;
    m_height = height;
}

std::shared_ptr<DisplayObject> Stage::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    if (auto hit = DisplayObjectContainer::hitTest(local)) {
        return hit;
    }
    return protect();
}

void Stage::handleTouch(int id, TouchPhase phase, Point global) {
    const auto found = std::find_if(m_touches.begin(), m_touches.end(), [id](const Touch& t) { return t.id == id; });
    if (phase == TouchPhase::Began) {
        if (found != m_touches.end()) {
            logWarning("stage: touch " + std::to_string(id) + " began twice; the second start is ignored");
            return;
        }
        beginTouch(id, global);
        return;
    }
    if (found == m_touches.end() || phase == TouchPhase::Stationary) {
        logWarning("stage: ignored a report for touch " + std::to_string(id) +
                   (found == m_touches.end() ? ", which has not begun" : " with no phase change"));
        return;
    }
    // The old position must be saved before global is overwritten, or the movement would come out
    // as zero.
    found->previousGlobal = found->global;
    found->global = global;
    found->phase = phase;
    const auto changed = static_cast<std::size_t>(found - m_touches.begin());
    dispatchTouches(changed);
    if (phase == TouchPhase::Ended) {
        // Handlers may have added or ended touches; find this one again.
        std::erase_if(m_touches, [id](const Touch& t) { return t.id == id; });
    }
}

void Stage::beginTouch(int id, Point global) {
    Touch touch;
    touch.id = id;
    touch.phase = TouchPhase::Began;
    touch.global = global;
    touch.previousGlobal = global;
    touch.target = hitTest(globalToLocal(global));
    m_touches.push_back(std::move(touch));
    dispatchTouches(m_touches.size() - 1);
}

void Stage::dispatchTouches(std::size_t changed) {
    // Copies, because a handler that starts or ends touches can change m_touches during delivery;
    // the shared pointer also keeps the target alive.
    const std::shared_ptr<DisplayObject> target = m_touches[changed].target;
    std::vector<Touch> reported = m_touches;
    for (std::size_t i = 0; i < reported.size(); ++i) {
        // With touches 1 and 2 down, a move of 2 lists 1 as Stationary.
        if (i != changed) {
            reported[i].phase = TouchPhase::Stationary;
        }
    }
    // A touch begun while the stage was invisible or untouchable has no target: it is tracked, but
    // raises no event.
    if (!target) {
        return;
    }
    TouchEvent event(std::move(reported));
    target->dispatchDisplayEvent(event);
}

} // namespace platform
