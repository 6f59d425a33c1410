// Where sounds are played: the device's audio, or nothing. The sound manager hands each play,
// each sound's own volume and the global volume to one output; the desktop edition logs what it
// would play, tests use NullSoundOutput or a recording fake.
#pragma once

#include <string>

namespace platform {

// How one play of a sound goes: its own volume (0 to 1, under the global volume) and how many
// times it runs in a row.
struct SoundPlay {
    double volume = 1;
    int repeats = 1;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Plays the sound at the location from its start, as often in a row as the play says.
    virtual void play(const std::string& name, const std::string& url, const SoundPlay& how) = 0;
    // Whether a play of the sound of that name is still running.
    virtual bool isPlaying(const std::string& name) const = 0;
    // The own volume of the sound of that name while it plays, 0 to 1.
    virtual void setSoundVolume(const std::string& name, double volume) = 0;
    // 0 (silent) to 1; applies to every sound, playing or to come.
    virtual void setVolume(double volume) = 0;
    // Cuts every sound that is playing; sounds played later are heard as usual.
    virtual void stopAll() = 0;
};

} // namespace platform
