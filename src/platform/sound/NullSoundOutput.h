// A sound output that plays nothing: for tests and for hosts without audio.
#pragma once

#include "platform/sound/SoundOutput.h"

namespace platform {

class NullSoundOutput final : public SoundOutput {
public:
    void play(const std::string&, const std::string&, const SoundPlay&) override {}
    bool isPlaying(const std::string&) const override { return false; }
    void setSoundVolume(const std::string&, double) override {}
    void setVolume(double) override {}
    void stopAll() override {}
};

} // namespace platform
