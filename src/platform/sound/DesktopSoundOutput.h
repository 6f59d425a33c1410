// The desktop edition's sound output. The desktop build carries no audio decoder, so each play
// is written to the log at info level instead of being heard; the volume is kept for the lines.
#pragma once

#include "platform/sound/SoundOutput.h"

namespace platform {

class DesktopSoundOutput final : public SoundOutput {
public:
    void play(const std::string& name, const std::string& url) override;
    void setVolume(double volume) override { m_volume = volume; }
    // Nothing is heard on the desktop, so nothing is playing.
    void stopAll() override {}

private:
    double m_volume = 1;
};

} // namespace platform
