// The desktop edition's sound output. The desktop build carries no audio decoder, so each play
// is written to the log at info level instead of being heard; the volume is kept for the lines.
// A single play is over at once; a repeated one (music) counts as playing until everything stops.
#pragma once

#include "platform/sound/SoundOutput.h"

#include <set>

namespace platform {

class DesktopSoundOutput final : public SoundOutput {
public:
    void play(const std::string& name, const std::string& url, const SoundPlay& how) override;
    bool isPlaying(const std::string& name) const override { return m_repeating.contains(name); }
    void setSoundVolume(const std::string&, double) override {}
    void setVolume(double volume) override { m_volume = volume; }
    void stopAll() override { m_repeating.clear(); }

private:
    double m_volume = 1;
    std::set<std::string, std::less<>> m_repeating;
};

} // namespace platform
