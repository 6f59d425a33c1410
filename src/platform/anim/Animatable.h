// Something the frame clock advances once per display frame: tweens, delayed calls, movie clips
// and any model that counts frame time. A Juggler holds it while it runs.
#pragma once

namespace platform {

class Juggler;

class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable() = default;

    // Seconds since the previous frame.
    virtual void advanceTime(double seconds) = 0;

    // The juggler that currently runs this object, or nullptr.
    Juggler* juggler() const { return m_juggler; }
    // Takes the object out of its juggler without finishing it; nothing is called.
    void kill();

protected:
    // Where an advance reads first outside the object (a tween's target, a clip's playhead): the
    // juggler asks the memory for its first two cache lines while the object before runs.
    void setFirstRead(const void* address) { m_firstRead = address; }

private:
    friend class Juggler;
    Juggler* m_juggler = nullptr;
    const void* m_firstRead = nullptr;
};

} // namespace platform
