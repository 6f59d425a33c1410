/*
 * Forwards sound calls to a device when there is one, and otherwise logs plays and remembers the
 * repeated ones by name.
 */
#include "platform/sound/DesktopSoundOutput.h"

#include "platform/log/Log.h"

namespace platform {

void DesktopSoundOutput::setDevice(std::unique_ptr<SoundOutput> device) {
    m_device = std::move(device);
    // Names noted while logging say nothing about what the new device plays.
    m_repeating.clear();
    if (m_device) {
        // m_volume is kept even without a device, so a volume set earlier reaches this one.
        m_device->setVolume(m_volume);
    }
}

void DesktopSoundOutput::play(const std::string& name, const std::string& url, const SoundPlay& how) {
    if (m_device) {
        m_device->play(name, url, how);
        return;
    }
    if (how.repeats > 1) {
        // Noted even at volume 0, where no line is logged, so muted music still counts as playing.
        m_repeating.insert(name);
    }
    if (m_volume > 0) {
        logInfo("sound: " + name + " (" + url + ")");
    }
}

bool DesktopSoundOutput::isPlaying(const std::string& name) const {
    return m_device ? m_device->isPlaying(name) : m_repeating.contains(name);
}

void DesktopSoundOutput::setSoundVolume(const std::string& name, double volume) {
    if (m_device) {
        m_device->setSoundVolume(name, volume);
    }
}

void DesktopSoundOutput::setVolume(double volume) {
    m_volume = volume;
    if (m_device) {
        m_device->setVolume(volume);
    }
}

void DesktopSoundOutput::stopAll() {
    m_repeating.clear();
    if (m_device) {
        m_device->stopAll();
    }
}

} // namespace platform
