// The device's audio through SDL2_mixer, for the desktop edition in a window. Each sound's bytes
// are asked for once per location (from a file at once, over HTTP when the answer comes in on the
// frame loop), decoded into memory and played on a free mixing channel; the global volume scales
// every channel, a sound's own volume its own. A sound whose bytes are still on their way counts
// as playing, so music asked for twice in a row starts once. SDL_mixer mixes on its own thread;
// nothing of it calls back into the game: whether a sound still plays is asked of the mixer.
#pragma once

#include "platform/sound/SoundOutput.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class MixerSoundOutput final : public SoundOutput {
public:
    // Answers the bytes at a location, now or later on the frame loop; empty when they cannot be had.
    using BytesReady = std::function<void(std::vector<std::uint8_t>)>;
    using FetchBytes = std::function<void(const std::string& url, BytesReady ready)>;

    // Opens the audio device; where the machine has none, SDL's dummy driver, which mixes into
    // nothing. Null (and one warning) when neither opens.
    static std::unique_ptr<MixerSoundOutput> open(FetchBytes fetch);
    ~MixerSoundOutput() override;
    MixerSoundOutput(const MixerSoundOutput&) = delete;
    MixerSoundOutput& operator=(const MixerSoundOutput&) = delete;

    void play(const std::string& name, const std::string& url, const SoundPlay& how) override;
    bool isPlaying(const std::string& name) const override;
    void setSoundVolume(const std::string& name, double volume) override;
    void setVolume(double volume) override;
    void stopAll() override;

    // The volume the sound of that name is mixed at now (its own under the global one), 0 to 1;
    // 0 when it is not playing.
    double mixedVolume(const std::string& name) const;

private:
    struct Mixer;
    explicit MixerSoundOutput(std::unique_ptr<Mixer> mixer);

    std::unique_ptr<Mixer> m_mixer;
    // Fetch answers hold it weakly: one that comes after the output is gone is dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace platform
