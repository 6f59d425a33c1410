/*
 * Plays sounds through the mixer with a silent audio driver and checks which count as playing and
 * how loud they are mixed. The output gets its bytes through a fetch function; here a helper holds
 * those requests, so a test decides when, and with what, each location is answered. That allows
 * looking at a sound before its bytes arrive, stopping it meanwhile or destroying the output
 * first. The bytes are mostly a generated tone, and the last test uses the real sample files.
 */
#include "platform/sound/MixerSoundOutput.h"

#include "platform/sound/Music.h"
#include "support/ContentFiles.h"
#include "support/LogCapture.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::MixerSoundOutput;

// A mono 16-bit WAV of a steady tone, long enough that it is still playing when a test looks.
std::vector<std::uint8_t> toneWav() {
    constexpr std::uint32_t rate = 8000;
    constexpr std::uint32_t samples = rate * 3;
    std::vector<std::uint8_t> bytes;
    // Writes the low byte first, as WAV asks, whatever the byte order of the machine.
    const auto put32 = [&bytes](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    };
    const auto put16 = [&bytes](std::uint16_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    // Copies exactly four characters, so the format tag needs its trailing blank.
    const auto text = [&bytes](const char* word) { bytes.insert(bytes.end(), word, word + 4); };
    text("RIFF");
    // Counts what follows this field: 36 bytes of header and two per sample. With 24000 samples
    // that is 48036.
    put32(36 + samples * 2);
    text("WAVE");
    text("fmt ");
    put32(16);
    // Format 1 is plain PCM, and the next 1 is the number of channels.
    put16(1);
    put16(1);
    put32(rate);
    // Bytes per second, then bytes per sample frame and bits per sample; the three must agree for
    // two-byte mono samples.
    put32(rate * 2);
    put16(2);
    put16(16);
    text("data");
    put32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // Changes sign every 10 samples, so a full wave takes 20 of them: 400 Hz at 8000 a second.
        // The cast keeps the bits of the negative value in two's complement.
        put16(static_cast<std::uint16_t>((i / 10) % 2 == 0 ? 8000 : -8000));
    }
    return bytes;
}

// Holds each fetch until the test answers it, as an HTTP answer comes on a later frame.
struct HeldFetches {
    std::map<std::string, std::vector<MixerSoundOutput::BytesReady>> waiting;
    int asked = 0;

    MixerSoundOutput::FetchBytes fetch() {
        // The function refers to this object, which therefore has to stay in place for as long as
        // the output may fetch.
        return [this](const std::string& url, MixerSoundOutput::BytesReady ready) {
            ++asked;
            waiting[url].push_back(std::move(ready));
        };
    }
    void answer(const std::string& url, const std::vector<std::uint8_t>& bytes) {
        // The callbacks are taken out of the map before they run, so one that asks for the same
        // location again starts a new entry and does not disturb this loop. A location nobody
        // asked for has no callbacks, and nothing happens.
        auto readies = std::move(waiting[url]);
        waiting.erase(url);
        for (auto& ready : readies) {
            ready(bytes);
        }
    }
};

class MixerSoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the output opens its device; the tests then need no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        output = MixerSoundOutput::open(fetches.fetch());
        ASSERT_NE(output, nullptr);
    }

    // Declared before the output, so it is destroyed after it and the output's fetch function does
    // not outlive what it refers to.
    HeldFetches fetches;
    std::unique_ptr<MixerSoundOutput> output;
};

TEST_F(MixerSoundOutputTest, ASoundPlaysWhenItsBytesArriveAndCountsAsPlayingWhileTheyAreOnTheirWay) {
    output->play("bg_city_mp3", "res/sound/bg_city.mp3", {.volume = 0, .repeats = platform::MUSIC_REPEATS});
    EXPECT_TRUE(output->isPlaying("bg_city_mp3"));
    EXPECT_FALSE(output->isPlaying("button"));

    fetches.answer("res/sound/bg_city.mp3", toneWav());

    EXPECT_TRUE(output->isPlaying("bg_city_mp3"));
    // Volume 0 is silent but still playing. The location ends in mp3 while the bytes are WAV, so
    // the format is told from the bytes.
    EXPECT_EQ(output->mixedVolume("bg_city_mp3"), 0.0);
}

TEST_F(MixerSoundOutputTest, ALocationIsFetchedAndDecodedOnceForEverySoundThatNamesIt) {
    output->play("win", "res/sound/win.mp3", {});
    output->play("victory", "res/sound/win.mp3", {});
    fetches.answer("res/sound/win.mp3", toneWav());
    // By now the location is decoded, so this plays at once without a further request; the second
    // sound above joined the request still under way.
    output->play("win", "res/sound/win.mp3", {});

    EXPECT_EQ(fetches.asked, 1);
    EXPECT_TRUE(output->isPlaying("win"));
    EXPECT_TRUE(output->isPlaying("victory"));
}

TEST_F(MixerSoundOutputTest, ASoundIsMixedAtItsOwnVolumeUnderTheGlobalOne) {
    output->setVolume(0.5);
    output->play("skill", "res/sound/skill.mp3", {.volume = 0.5});
    fetches.answer("res/sound/skill.mp3", toneWav());
    // The two volumes multiply to 0.25, which the mixer holds in steps of 1/128: 0.25 * 128 is 32,
    // and 32 / 128 is 0.25 again.
    EXPECT_DOUBLE_EQ(output->mixedVolume("skill"), std::round(0.25 * 128) / 128);

    output->setSoundVolume("skill", 1);
    EXPECT_DOUBLE_EQ(output->mixedVolume("skill"), 0.5);

    // The global volume reaches a sound already playing. Turning it to 0 does not lose the sound's
    // own volume, which is back in full afterwards.
    output->setVolume(0);
    EXPECT_EQ(output->mixedVolume("skill"), 0.0);
    output->setVolume(1);
    EXPECT_EQ(output->mixedVolume("skill"), 1.0);
}

TEST_F(MixerSoundOutputTest, StoppingCutsWhatPlaysAndWhatWaitsForItsBytes) {
    output->play("button", "res/sound/button.mp3", {});
    fetches.answer("res/sound/button.mp3", toneWav());
    output->play("bg_fight", "res/sound/bg_fight.mp3", {.repeats = platform::MUSIC_REPEATS});

    output->stopAll();
    // The answer comes after the stop and must not start the sound that was waiting for it.
    fetches.answer("res/sound/bg_fight.mp3", toneWav());

    EXPECT_FALSE(output->isPlaying("button"));
    EXPECT_FALSE(output->isPlaying("bg_fight"));
    // Stopping drops the playing but not the decoded sound: it plays again without another answer.
    output->play("button", "res/sound/button.mp3", {});
    EXPECT_TRUE(output->isPlaying("button"));
}

TEST_F(MixerSoundOutputTest, BytesThatAreMissingOrDoNotDecodeStaySilentWithAWarning) {
    testsupport::LogCapture log;
    output->play("fail", "res/sound/fail.mp3", {});
    output->play("select", "res/sound/select.mp3", {});
    fetches.answer("res/sound/fail.mp3", {});
    fetches.answer("res/sound/select.mp3", {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'});

    // Both counted as playing while their bytes were on the way, so a failed answer has to end
    // that state too.
    EXPECT_FALSE(output->isPlaying("fail"));
    EXPECT_FALSE(output->isPlaying("select"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "res/sound/fail.mp3 cannot be played: no bytes"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "res/sound/select.mp3 cannot be played"));
}

TEST_F(MixerSoundOutputTest, AnAnswerAfterTheOutputIsGoneIsDropped) {
    output->play("effect0001", "res/sound/effect/effect0001.mp3", {});
    output.reset();
    // The callback is still held here although the output is gone, so calling it must not reach
    // into the destroyed object.
    fetches.answer("res/sound/effect/effect0001.mp3", toneWav());
    EXPECT_TRUE(fetches.waiting.empty());
}

TEST_F(MixerSoundOutputTest, EverySampleSoundIsAnMp3TheMixerDecodes) {
    int sounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::contentPath("res/sound"))) {
        if (entry.path().extension() != ".mp3") {
            continue;
        }
        ++sounds;
        const std::string url = entry.path().string();
        // The file's path serves as both name and location and is answered at once with the file's
        // own bytes.
        output->play(url, url, {});
        fetches.answer(url, testsupport::readBytes(entry.path()));
        EXPECT_TRUE(output->isPlaying(url)) << url;
        // Stops before the next file, so the sounds do not pile up and use up the mixer's
        // channels.
        output->stopAll();
    }
    // An empty folder would otherwise pass without a single sound tried.
    EXPECT_GT(sounds, 0);
}

} // namespace
