#include "platform/sound/SoundManager.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SoundManager::addExternalSound(const std::string& name, const std::string& url) {
    m_sounds.insert_or_assign(name, url);
}

std::string SoundManager::url(const std::string& name) const {
    const auto found = m_sounds.find(name);
    return found == m_sounds.end() ? std::string() : found->second;
}

void SoundManager::playSound(const std::string& name) {
    const auto found = m_sounds.find(name);
    if (found == m_sounds.end()) {
        logWarning("sound: no sound named \"" + name + "\" is registered");
        return;
    }
    m_output.play(name, found->second);
}

void SoundManager::stopAll() {
    m_output.stopAll();
}

void SoundManager::setVolume(double volume) {
    m_volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
    m_output.setVolume(m_volume);
}

} // namespace platform
