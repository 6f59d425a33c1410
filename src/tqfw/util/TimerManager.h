// Named timers of the game client, all counted in units of one shared periodic timer (the client
// sets the unit to 500 ms at start-up). A timer calls back every so many units, a given number of
// times or without end. Removal is lazy: a removed timer is disarmed and renamed at once and
// leaves the list on the next tick, so callbacks may remove timers, their own included.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Application;
class Timer;
class TimerQueue;
} // namespace platform

namespace vexar {

class TimerManager {
public:
    // The extra arguments given at registration, in order; the callback receives them.
    using Arguments = std::vector<std::any>;
    using Callback = std::function<void(const Arguments& args)>;

    // The single instance of the client; the client's start-up gives it its application.
    static TimerManager& getInstance();

    // Without an application until runOn gives it one.
    TimerManager();
    explicit TimerManager(platform::Application& application);
    ~TimerManager();
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // The unit in milliseconds; to be set before the first registration. A later change does
    // not alter the shared timer once it exists.
    std::optional<double> timerUnit() const { return m_timerUnit; }
    void setTimerUnit(double ms) { m_timerUnit = ms; }

    // The application whose frame loop the shared timer runs on from the next registration on (a
    // client run in a process that runs another gives its own); timers already registered keep
    // their counts. Once that application has ended, a registration is logged and nothing ticks
    // until another application is given and a timer is registered.
    void runOn(platform::Application& application);

    // Adds a timer that calls back every interval units, repeatCount times (0: without end).
    // A live timer of the same id is kept as it is and the registration is dropped with a log line.
    void registerTimer(const std::string& id, std::int32_t interval, std::int32_t repeatCount, Callback callback,
                       Arguments args = {});
    // Disarms the timer of exactly this id, if there is one.
    void removeTimer(const std::string& id);
    // Disarms every timer whose id contains part (those disarmed before as well).
    void removeTimers(const std::string& part);
    // Empties the list at once. Not to be called from a callback.
    void removeAll();
    // The position of the first timer of exactly this id, or -1.
    std::int32_t check(const std::string& id) const;

    // One tick of the shared timer.
    void runTimer();

private:
    struct TimerInfo {
        std::string _id;
        std::int32_t _interval = 0;
        std::int32_t _repeatCount = 0;
        Callback _callback;
        Arguments _args;
        std::int32_t _tempInterval = 0;
    };

    void startSharedTimer();
    static void disarm(TimerInfo& info);
    void removeFinished(const std::vector<std::string>& ids);

    platform::Application* m_application = nullptr;
    // Expires with m_application, which is used only while it lives.
    std::weak_ptr<platform::TimerQueue> m_applicationLoop;
    std::optional<double> m_timerUnit;
    std::unique_ptr<platform::Timer> m_timer;
    // The frame loop the shared timer runs on; it ticks no more once that loop has ended.
    std::weak_ptr<platform::TimerQueue> m_timerLoop;
    // Entries are shared so that a callback that changes the list leaves the entry being
    // ticked intact.
    std::vector<std::shared_ptr<TimerInfo>> m_timerList;
};

} // namespace vexar
