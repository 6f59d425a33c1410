/*
 * Drives a list of named counters from one shared platform timer: registerTimer adds an entry and
 * starts that timer, each tick runs runTimer over the list, and removeFinished erases the entries
 * that ran out. Removal by name only marks an entry through disarm and leaves the erasing to a
 * tick. A tick that finds the list empty stops the shared timer. For timers to tick, both the unit
 * and a live application must be set before the registration.
 */
#include "tqfw/util/TimerManager.h"

#include "platform/app/Application.h"
#include "platform/app/Timer.h"
#include "platform/log/Log.h"
#include "platform/log/UncaughtError.h"

#include <algorithm>

namespace vexar {

TimerManager& TimerManager::getInstance() {
    static TimerManager instance;
    return instance;
}

TimerManager::TimerManager() = default;

TimerManager::TimerManager(platform::Application& application)
    : m_application(&application), m_applicationLoop(application.timerQueue()) {}

TimerManager::~TimerManager() = default;

void TimerManager::registerTimer(const std::string& id, std::int32_t interval, std::int32_t repeatCount,
                                 Callback callback, Arguments args) {
    if (check(id) != -1) {
        platform::logWarning("定时器" + id + "已经存在！！！");
        return;
    }
    if (!m_timerUnit) {
        platform::logError("timer " + id + " not registered: the timer unit is not set");
        return;
    }
    auto info = std::make_shared<TimerInfo>();
    info->_id = id;
    info->_interval = interval;
    info->_repeatCount = repeatCount;
    info->_callback = std::move(callback);
    info->_args = std::move(args);
    m_timerList.push_back(std::move(info));
    startSharedTimer();
}

void TimerManager::runOn(platform::Application& application) {
    if (m_application != &application || m_applicationLoop.expired()) {
        // The next registration starts the shared timer on the new loop.
        m_timer.reset();
    }
    m_application = &application;
    m_applicationLoop = application.timerQueue();
}

void TimerManager::startSharedTimer() {
    if (!m_timer || m_timerLoop.expired()) {
        if (!m_application || m_applicationLoop.expired()) {
            platform::logError("the timer manager has no application to run on; its timers will not tick");
            return;
        }
        m_timer = std::make_unique<platform::Timer>(*m_application, *m_timerUnit);
        m_timer->tick().add([this] { runTimer(); });
        m_timerLoop = m_applicationLoop;
    }
    // Reached for an existing timer too, because runTimer may have stopped it on an empty list.
    m_timer->start();
}

void TimerManager::disarm(TimerInfo& info) {
    info._callback = nullptr;
    // The rename frees the id at once: after removeTimer("a") the entry is "a_removed", so
    // check("a") gives -1 and a new "a" can be registered.
    info._id += "_removed";
    // The next tick completes it and takes it out without a call.
    info._tempInterval = info._interval - 1;
    // With interval 4 the count now stands at 3; the tick raises it to 4, skips the empty callback
    // and takes the repeat count from 1 to 0. An endless timer's 0 would never be counted down,
    // hence the 1.
    info._repeatCount = 1;
}

void TimerManager::removeTimer(const std::string& id) {
    const auto found = std::find_if(m_timerList.begin(), m_timerList.end(),
                                    [&](const auto& info) { return info->_id == id; });
    if (found != m_timerList.end()) {
        disarm(**found);
    }
}

void TimerManager::removeTimers(const std::string& part) {
    for (const auto& info : m_timerList) {
        if (info->_id.find(part) != std::string::npos) {
            disarm(*info);
        }
    }
    platform::logInfo("移除了名字中带有特定字符的计时器：" + part);
}

void TimerManager::removeAll() { m_timerList.clear(); }

std::int32_t TimerManager::check(const std::string& id) const {
    const auto found = std::find_if(m_timerList.begin(), m_timerList.end(),
                                    [&](const auto& info) { return info->_id == id; });
    return found == m_timerList.end() ? -1 : static_cast<std::int32_t>(found - m_timerList.begin());
}

void TimerManager::runTimer() {
    if (m_timerList.empty()) {
        if (m_timer) {
            m_timer->stop();
        }
        return;
    }
    // Entries registered by a callback lie past this count and begin counting on the next tick.
    const std::size_t count = m_timerList.size();
    std::vector<std::string> finished;
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TimerInfo> info = m_timerList[i];
        // With interval 3 the count goes 1, 2, 3, so the callback runs on the third tick; the
        // reset to 0 below starts the next round.
        if (++info->_tempInterval != info->_interval) {
            continue;
        }
        if (info->_callback) {
            // A copy: the callback may disarm its own timer, which drops the callable. One that
            // throws ends alone: its timer counts on and the others still run.
            const Callback callback = info->_callback;
            platform::runGuarded("timer " + info->_id, [&] { callback(info->_args); });
            // A callback that calls removeAll shortens the list, and going on to the old count
            // would index past its end.
            if (m_timerList.size() < count) {
                platform::logError("Do not remove timer in the callback.");
                return;
            }
        }
        info->_tempInterval = 0;
        // A repeat count of 0 means endless and is left untouched; 2 drops to 1 and stays, 1 drops
        // to 0 and ends. The id is read after the callback, so a timer that disarmed itself is
        // noted under its new name.
        if (info->_repeatCount != 0 && --info->_repeatCount == 0) {
            platform::logInfo("执行完成......");
            finished.push_back(info->_id);
        }
    }
    // Erasing waits until the loop is done, so that positions hold while it runs.
    removeFinished(finished);
}

void TimerManager::removeFinished(const std::vector<std::string>& ids) {
    if (ids.empty()) {
        return;
    }
    platform::logInfo("注销所有已经完成的计时器...");
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const auto found = std::find_if(m_timerList.begin(), m_timerList.end(),
                                        [&](const auto& info) { return info->_id == *id; });
        if (found != m_timerList.end()) {
            m_timerList.erase(found);
            platform::logInfo("移除了计时器：" + *id);
        }
    }
}

} // namespace vexar
