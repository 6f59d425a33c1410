#include "platform/sound/SoundManager.h"

#include "platform/sound/DesktopSoundOutput.h"
#include "support/LogCapture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class RecordingOutput final : public platform::SoundOutput {
public:
    void play(const std::string& name, const std::string& url) override {
        played.push_back(name + " " + url);
    }
    void setVolume(double volume) override { volumes.push_back(volume); }
    void stopAll() override { played.push_back("stop all"); }

    std::vector<std::string> played;
    std::vector<double> volumes;
};

TEST(SoundManager, PlaysARegisteredSoundByNameFromItsLatestLocation) {
    RecordingOutput output;
    platform::SoundManager sounds(output);
    sounds.addExternalSound("button", "res/sound/button.mp3?ver=1");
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
    EXPECT_EQ(output.volumes, std::vector<double>{0.5});
    EXPECT_EQ(sounds.volume(), 0.5);
}

TEST(DesktopSoundOutput, LogsWhatItPlaysUnlessMuted) {
    platform::DesktopSoundOutput output;
    testsupport::LogCapture log;
    output.play("win", "res/sound/win.mp3");
    output.setVolume(0);
    output.play("fail", "res/sound/fail.mp3");

    EXPECT_TRUE(log.contains(platform::LogLevel::Info, "sound: win (res/sound/win.mp3)"));
    EXPECT_FALSE(log.containsAny("fail"));
}

} // namespace
