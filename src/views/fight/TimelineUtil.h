// A sequence of tween steps on the fight's frame clock: each step is one tween or several that run
// together, and the next step starts when every tween of the current one has ended.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Juggler;
class Tween;
} // namespace platform

namespace vexar {

class TimelineUtil : public std::enable_shared_from_this<TimelineUtil> {
public:
    explicit TimelineUtil(platform::Juggler& juggler);

    TimelineUtil& append(std::shared_ptr<platform::Tween> tween);
    TimelineUtil& append(std::vector<std::shared_ptr<platform::Tween>> tweens);
    // Called once the last step has ended.
    TimelineUtil& setOnComplete(std::function<void()> onComplete);
    // Runs the steps in turn. Whoever starts it holds it: a timeline let go stops after the step
    // that runs.
    void start();

private:
    void startStep(std::size_t step);

    platform::Juggler& m_juggler;
    std::vector<std::vector<std::shared_ptr<platform::Tween>>> m_steps;
    std::function<void()> m_onComplete;
};

} // namespace vexar
