// Where sounds are played: the device's audio, or nothing. The sound manager hands each play
// and the global volume to one output; the desktop edition logs what it would play, tests use
// NullSoundOutput or a recording fake.
#pragma once

#include <string>

namespace platform {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Plays the sound at the location once, from its start.
    virtual void play(const std::string& name, const std::string& url) = 0;
    // 0 (silent) to 1; applies to every sound, playing or to come.
    virtual void setVolume(double volume) = 0;
    // Cuts every sound that is playing; sounds played later are heard as usual.
    virtual void stopAll() = 0;
};

} // namespace platform
