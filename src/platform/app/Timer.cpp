/*
 * Forwards each call to a shared TimerCore, which does the counting and enters itself in the
 * application's queue when started.
 */
#include "platform/app/Timer.h"

#include "platform/app/Application.h"
#include "platform/app/TimerCore.h"

namespace platform {
namespace {

std::weak_ptr<TimerQueue> queueOf(Application* application) {
    // An empty pointer makes TimerCore::start log an error and leave the timer stopped.
    return application ? application->timerQueue() : std::weak_ptr<TimerQueue>();
}

} // namespace

Timer::Timer(Application& application, double delayMs, std::int32_t repeatCount)
    : m_core(std::make_shared<TimerCore>(application.timerQueue(), delayMs, repeatCount)) {}

// The current application is looked up once, here, and not again at start().
Timer::Timer(double delayMs, std::int32_t repeatCount)
    : m_core(std::make_shared<TimerCore>(queueOf(Application::current()), delayMs, repeatCount)) {}

// The queue may still hold the core during a tick, so it must be stopped explicitly.
Timer::~Timer() { m_core->stop(); }

void Timer::start() { m_core->start(); }
void Timer::stop() { m_core->stop(); }
void Timer::reset() { m_core->reset(); }

bool Timer::running() const { return m_core->running(); }
std::int32_t Timer::currentCount() const { return m_core->currentCount(); }
double Timer::delay() const { return m_core->delay(); }
std::int32_t Timer::repeatCount() const { return m_core->repeatCount(); }

Signal<>& Timer::tick() { return m_core->tick(); }
Signal<>& Timer::complete() { return m_core->complete(); }

} // namespace platform
