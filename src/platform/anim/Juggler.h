// The frame clock: advances every animatable it holds by the seconds of each display frame.
// Tweens, delayed calls and playing movie clips run on it; windows, fight layers and the ping
// model share one for the whole program, driven by the application's enterFrame signal (so a
// ManualClock makes every animation deterministic). An object added during a frame starts with the next
// one; an object removed during a frame is not advanced again. The juggler holds what it runs,
// so a fire-and-forget tween lives until it ends. An animatable that throws is logged
// and the frame goes on.
#pragma once

#include "platform/anim/Animatable.h"
#include "platform/anim/Transition.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class DelayedCall;
class Tween;
class Tweenable;

class Juggler {
public:
    Juggler() = default;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;
    ~Juggler();

    // Adding an object that is already here changes nothing; one that runs on another juggler
    // moves here.
    void add(std::shared_ptr<Animatable> object);
    void remove(Animatable& object);
    bool contains(const Animatable& object) const;
    void purge();
    std::size_t size() const { return m_index.size(); }

    // A new tween of the target, already running.
    std::shared_ptr<Tween> tween(std::shared_ptr<Tweenable> target, double seconds,
                                 Transition transition = Transition::Linear);
    // Calls the function once, the given seconds from now.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> call, double seconds);

    // Stops every tween of the target where it stands; their completion is not called.
    void killTweens(const Tweenable& target);
    bool containsTweens(const Tweenable& target) const;

    // Negative or non-finite steps are refused with a warning.
    void advanceTime(double seconds);

private:
    static void advanceOne(Animatable& object, double seconds);
    void compact();
    // Whether the object's advance is running, here or in an outer frame of this juggler.
    bool isRunning(const Animatable* object) const;
    // Drops the juggler's reference to an object; one whose advance is running is kept until
    // that advance returns.
    void release(std::shared_ptr<Animatable>&& object);
    void releaseHeld(const Animatable* object);

    std::vector<std::shared_ptr<Animatable>> m_objects;
    std::unordered_map<const Animatable*, std::size_t> m_index;
    int m_advancing = 0;
    bool m_hasGaps = false;
    // The object whose advance runs, and those of outer frames when a frame runs inside one.
    // The frame calls each object through the juggler's own reference, without a copy: an object
    // removed while it runs is held here until its advance returns.
    const Animatable* m_current = nullptr;
    std::vector<const Animatable*> m_outer;
    std::vector<std::shared_ptr<Animatable>> m_held;
};

} // namespace platform
