// A function called once after some seconds of frame time (the pauses of the fight, the end of
// a toast). Runs on a Juggler, which drops it once it has fired.
#pragma once

#include "platform/anim/Animatable.h"

#include <functional>
#include <memory>

namespace platform {

class DelayedCall final : public Animatable, public std::enable_shared_from_this<DelayedCall> {
public:
    DelayedCall(std::function<void()> call, double seconds);

    // Calls the function at once, if it has not been called yet, and leaves the juggler.
    void completeNow();

    bool isComplete() const { return m_complete; }
    double totalTime() const { return m_totalTime; }
    double currentTime() const { return m_currentTime; }

    void advanceTime(double seconds) override;

private:
    std::function<void()> m_call;
    double m_totalTime = 0.0;
    double m_currentTime = 0.0;
    bool m_complete = false;
};

} // namespace platform
