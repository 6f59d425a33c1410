#include "platform/sound/DesktopSoundOutput.h"

#include "platform/log/Log.h"

namespace platform {

void DesktopSoundOutput::play(const std::string& name, const std::string& url, const SoundPlay& how) {
    if (how.repeats > 1) {
        m_repeating.insert(name);
    }
    if (m_volume > 0) {
        logInfo("sound: " + name + " (" + url + ")");
    }
}

} // namespace platform
