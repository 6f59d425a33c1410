// The program's sounds: external sounds registered by name with their location, played by that
// name, and the global volume that mutes or restores all of them. The client registers its
// sounds at start-up; the sound switch and the launcher's background handling set the volume,
// and quitting to the zone list stops whatever is playing.
#pragma once

#include "platform/anim/Tweenable.h"
#include "platform/sound/SoundOutput.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace platform {

class SoundManager {
public:
    // The output must outlive the manager.
    explicit SoundManager(SoundOutput& output) : m_output(output) {}

    // Files the location under the name, in place of an earlier one of that name.
    void addExternalSound(const std::string& name, const std::string& url);
    bool hasSound(const std::string& name) const { return m_sounds.contains(name); }
    // The location filed under the name, or "" when there is none.
    std::string url(const std::string& name) const;
    // A name that was never registered is logged and plays nothing.
    void playSound(const std::string& name, const SoundPlay& how = {});
    bool isPlaying(const std::string& name) const { return m_output.isPlaying(name); }
    // The own volume of a playing sound, kept between 0 and 1; a value that is not a number counts as 0.
    void setSoundVolume(const std::string& name, double volume);
    // The own volume of the sound of that name as a tween's target: its alpha is the volume, so
    // a tween that fades it to 1 fades the sound in. The manager keeps the target (tweens hold
    // theirs weakly).
    std::shared_ptr<Tweenable> volumeTarget(const std::string& name);
    // Stops every sound that is playing; the registrations and the volume stay.
    void stopAll();

    // Kept between 0 and 1; a value that is not a number counts as 0.
    void setVolume(double volume);
    double volume() const { return m_volume; }

private:
    class SoundVolume final : public Tweenable {
    public:
        SoundVolume(SoundManager& sounds, std::string name) : m_sounds(sounds), m_name(std::move(name)) {}
        double tweenValue(TweenProperty property) const override;
        void setTweenValue(TweenProperty property, double value) override;

    private:
        SoundManager& m_sounds;
        std::string m_name;
    };

    SoundOutput& m_output;
    std::map<std::string, std::string> m_sounds;
    // Each sound's own volume as last played or set.
    std::map<std::string, double, std::less<>> m_soundVolumes;
    std::map<std::string, std::shared_ptr<SoundVolume>> m_volumeTargets;
    double m_volume = 1;
};

} // namespace platform
