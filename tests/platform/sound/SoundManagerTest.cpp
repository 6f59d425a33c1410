/*
 * Drives SoundManager against a recording output and DesktopSoundOutput against the captured log,
 * so the checks need no audio device. A call on the manager looks up the name, limits the volume
 * and goes on to the output it was given, and the tests read back the lists that output filled.
 * The desktop output logs a play unless its volume is zero, and once it owns a device it passes
 * its calls on to that instead.
 */
#include "platform/sound/SoundManager.h"

#include "platform/anim/Tween.h"
#include "platform/sound/DesktopSoundOutput.h"
#include "support/LogCapture.h"

#include <cmath>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class RecordingOutput final : public platform::SoundOutput {
public:
    void play(const std::string& name, const std::string& url, const platform::SoundPlay& how) override {
        // Plays and stops share this list, which is how a test checks their order relative to each
        // other.
        played.push_back(name + " " + url);
        plays.push_back(how);
        soundVolumes.push_back(how.volume);
    }
    bool isPlaying(const std::string&) const override { return false; }
    void setSoundVolume(const std::string&, double volume) override { soundVolumes.push_back(volume); }
    void setVolume(double volume) override { volumes.push_back(volume); }
    void stopAll() override { played.push_back("stop all"); }

    std::vector<std::string> played;
    std::vector<platform::SoundPlay> plays;
    std::vector<double> volumes;
    // Each sound's own volume as played and set, in order.
    std::vector<double> soundVolumes;
};

TEST(SoundManager, PlaysARegisteredSoundByNameFromItsLatestLocation) {
    RecordingOutput output;
    platform::SoundManager sounds(output);
    sounds.addExternalSound("button", "res/sound/button.mp3?ver=1");
    // Registering a name a second time replaces its location, so only the ver=2 address is played
    // and returned.
    sounds.addExternalSound("button", "res/sound/button.mp3?ver=2");
    sounds.playSound("button");

    EXPECT_EQ(output.played, std::vector<std::string>{"button res/sound/button.mp3?ver=2"});
    EXPECT_EQ(sounds.url("button"), "res/sound/button.mp3?ver=2");
    EXPECT_EQ(sounds.url("win"), "");
}

TEST(SoundManager, AnUnknownNameIsLoggedAndPlaysNothing) {
    RecordingOutput output;
    platform::SoundManager sounds(output);
    testsupport::LogCapture log;
    sounds.playSound("fail");

    EXPECT_TRUE(output.played.empty());
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "no sound named \"fail\""));
}

TEST(SoundManager, TheVolumeStaysBetweenSilentAndFull) {
    RecordingOutput output;
    platform::SoundManager sounds(output);
    // The four inputs must arrive as 0.5, 0, 1 and 0. NaN compares false with everything, so
    // limits made of plain comparisons could let it through. It comes last, so volume() also shows
    // that the manager keeps the corrected value.
    for (const double volume : {0.5, -1.0, 3.0, std::nan("")}) {
        sounds.setVolume(volume);
    }
    EXPECT_EQ(output.volumes, (std::vector<double>{0.5, 0.0, 1.0, 0.0}));
    EXPECT_EQ(sounds.volume(), 0.0);
}

TEST(SoundManager, StoppingEverySoundLeavesTheRegistrationsAndTheVolumeForLaterSounds) {
    RecordingOutput output;
    platform::SoundManager sounds(output);
    sounds.addExternalSound("win", "res/sound/win.mp3");
    sounds.setVolume(0.5);
    sounds.playSound("win");
    sounds.stopAll();
    sounds.playSound("win");

    EXPECT_EQ(output.played,
              (std::vector<std::string>{"win res/sound/win.mp3", "stop all", "win res/sound/win.mp3"}));
    // A single entry shows that stopping neither resets the volume nor sends it again.
    EXPECT_EQ(output.volumes, std::vector<double>{0.5});
    EXPECT_EQ(sounds.volume(), 0.5);
}

TEST(DesktopSoundOutput, LogsWhatItPlaysUnlessMuted) {
    platform::DesktopSoundOutput output;
    testsupport::LogCapture log;
    output.play("win", "res/sound/win.mp3", {});
    output.setVolume(0);
    output.play("fail", "res/sound/fail.mp3", {});

    EXPECT_TRUE(log.contains(platform::LogLevel::Info, "sound: win (res/sound/win.mp3)"));
    EXPECT_FALSE(log.containsAny("fail"));
}

TEST(SoundManager, APlayCarriesItsRepeatsAndItsOwnVolumeKeptBetweenSilentAndFull) {
    RecordingOutput output;
    platform::SoundManager sounds(output);
    sounds.addExternalSound("bg", "res/sound/bg.mp3");
    // The repeat count is the largest signed 32-bit value and has to arrive unchanged; the next
    // play leaves it out and gets the default of 1.
    sounds.playSound("bg", {.volume = 0, .repeats = 2147483647});
    sounds.playSound("bg", {.volume = 2});
    sounds.setSoundVolume("bg", std::nan(""));

    ASSERT_EQ(output.plays.size(), 2u);
    EXPECT_EQ(output.plays[0].repeats, 2147483647);
    EXPECT_EQ(output.plays[1].repeats, 1);
    EXPECT_EQ(output.soundVolumes, (std::vector<double>{0.0, 1.0, 0.0}));
}

TEST(SoundManager, ATweenOfASoundsVolumeTargetFadesThatSoundFromTheVolumeItPlaysAt) {
    RecordingOutput output;
    platform::SoundManager sounds(output);
    sounds.addExternalSound("bg", "res/sound/bg.mp3");
    sounds.playSound("bg", {.volume = 0.2});
    // The tween starts from the 0.2 the sound was played at. Two of its four time units give 0.2 +
    // 0.8 * 0.5 = 0.6, the next two give 1.0, so with the play itself the list holds three
    // volumes.
    platform::Tween fade(sounds.volumeTarget("bg"), 4);
    fade.fadeTo(1);
    fade.advanceTime(2);
    fade.advanceTime(2);

    EXPECT_EQ(sounds.volumeTarget("bg"), sounds.volumeTarget("bg")) << "one target per sound, kept by the manager";
    ASSERT_EQ(output.soundVolumes.size(), 3u);
    EXPECT_DOUBLE_EQ(output.soundVolumes[1], 0.6) << "half way from where it played";
    EXPECT_DOUBLE_EQ(output.soundVolumes[2], 1.0);
}

TEST(DesktopSoundOutput, ARepeatedPlayCountsAsPlayingUntilEverythingStops) {
    platform::DesktopSoundOutput output;
    output.play("button", "res/sound/button.mp3", {});
    output.play("bg", "res/sound/bg.mp3", {.repeats = 2147483647});
    EXPECT_FALSE(output.isPlaying("button"));
    EXPECT_TRUE(output.isPlaying("bg"));
    output.stopAll();
    EXPECT_FALSE(output.isPlaying("bg"));
}

TEST(DesktopSoundOutput, WithADeviceEveryCallGoesToTheDeviceInsteadOfTheLog) {
    platform::DesktopSoundOutput output;
    output.setVolume(0.5);
    auto device = std::make_unique<RecordingOutput>();
    // Taken before the move, which empties the pointer. It stays valid because the output owns the
    // device until the test ends.
    RecordingOutput& heard = *device;
    output.setDevice(std::move(device));
    testsupport::LogCapture log;

    output.play("win", "res/sound/win.mp3", {.volume = 0.8});
    output.setSoundVolume("win", 0.3);
    output.stopAll();

    EXPECT_TRUE(output.hasDevice());
    // No volume is set after the device arrives, so this entry is the earlier 0.5 handed over by
    // setDevice.
    EXPECT_EQ(heard.volumes, std::vector<double>{0.5});
    EXPECT_EQ(heard.played, (std::vector<std::string>{"win res/sound/win.mp3", "stop all"}));
    EXPECT_EQ(heard.soundVolumes, (std::vector<double>{0.8, 0.3}));
    EXPECT_FALSE(log.containsAny("sound: win"));
}

} // namespace
