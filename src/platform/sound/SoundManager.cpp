/*
 * Maps sound names to locations and passes plays and volumes on to one output, after forcing each
 * volume into 0 to 1. The last own volume of each sound is remembered here, because a tween has to
 * read it back and the output offers no way to ask. A tween on a volume target writes through
 * setSoundVolume, so a fade takes the same path as a direct call.
 */
#include "platform/sound/SoundManager.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double clampedVolume(double volume) {
    // NaN is tested first because std::clamp would hand it back unchanged: its comparisons with
    // both bounds are false.
    return std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
}

} // namespace

void SoundManager::addExternalSound(const std::string& name, const std::string& url) {
    m_sounds.insert_or_assign(name, url);
}

std::string SoundManager::url(const std::string& name) const {
    const auto found = m_sounds.find(name);
    return found == m_sounds.end() ? std::string() : found->second;
}

void SoundManager::playSound(const std::string& name, const SoundPlay& how) {
    const auto found = m_sounds.find(name);
    if (found == m_sounds.end()) {
        logWarning("sound: no sound named \"" + name + "\" is registered");
        return;
    }
    const double volume = clampedVolume(how.volume);
    m_soundVolumes.insert_or_assign(name, volume);
    m_output.play(name, found->second, {.volume = volume, .repeats = how.repeats});
}

void SoundManager::setSoundVolume(const std::string& name, double volume) {
    const double clamped = clampedVolume(volume);
    m_soundVolumes.insert_or_assign(name, clamped);
    m_output.setSoundVolume(name, clamped);
}

std::shared_ptr<Tweenable> SoundManager::volumeTarget(const std::string& name) {
    // The lookup makes an empty entry for a new name, filled just below, so later calls share one
    // target.
    auto& target = m_volumeTargets[name];
    if (!target) {
        target = std::make_shared<SoundVolume>(*this, name);
    }
    return target;
}

double SoundManager::SoundVolume::tweenValue(TweenProperty property) const {
    if (property != TweenProperty::Alpha) {
        return 0;
    }
    const auto found = m_sounds.m_soundVolumes.find(m_name);
    // A sound never played or set reads as 1, the default volume of a play.
    return found == m_sounds.m_soundVolumes.end() ? 1 : found->second;
}

void SoundManager::SoundVolume::setTweenValue(TweenProperty property, double value) {
    if (property == TweenProperty::Alpha) {
        m_sounds.setSoundVolume(m_name, value);
    }
}

void SoundManager::stopAll() {
    m_output.stopAll();
}

void SoundManager::setVolume(double volume) {
    m_volume = clampedVolume(volume);
    m_output.setVolume(m_volume);
}

} // namespace platform
