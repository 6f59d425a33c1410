// The desktop edition's sound output. In a window the edition gives it a device (the mixer) and
// every play, volume and stop goes there. Headless, or where no audio opens, each play is
// written to the log at info level instead of being heard; the volume is kept for the lines. A
// logged single play is over at once; a repeated one (music) counts as playing until everything
// stops.
#pragma once

#include "platform/sound/SoundOutput.h"

#include <memory>
#include <set>

namespace platform {

class DesktopSoundOutput final : public SoundOutput {
public:
    // From now on the device plays what comes; null goes back to logging. The global volume set
    // so far carries over to the device.
    void setDevice(std::unique_ptr<SoundOutput> device);
    bool hasDevice() const { return m_device != nullptr; }

    void play(const std::string& name, const std::string& url, const SoundPlay& how) override;
    bool isPlaying(const std::string& name) const override;
    void setSoundVolume(const std::string& name, double volume) override;
    void setVolume(double volume) override;
    void stopAll() override;

private:
    std::unique_ptr<SoundOutput> m_device;
    double m_volume = 1;
    std::set<std::string, std::less<>> m_repeating;
};

} // namespace platform
