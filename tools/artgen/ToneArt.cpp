/*
 * Synthesises a tone from a kind, a length and a pitch and stores it as an MP3. encodeTone checks
 * the words first, samplesOf then evaluates waveAt once per sample in order of time, and mp3Of
 * runs the samples through LAME. The noise generator carries state from one sample to the next, so
 * that order is part of the result. Errors come back as text.
 */
#include "ArtKinds.h"

#include "picture/Picture.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace vexar::tools {

namespace {

constexpr int SAMPLE_RATE = 22050;
constexpr int BITRATE_KBPS = 64;
constexpr std::uint32_t LONGEST_MS = 30000;
// The loudest sample is about 32767 * 0.45 = 14745, well inside a short.
constexpr double LOUDNESS = 0.45;

enum class ToneKind { Click, Chime, Fall, Rise, Noise, Music };

const std::map<std::string_view, ToneKind>& toneKinds() {
    static const std::map<std::string_view, ToneKind> kinds = {
        {"click", ToneKind::Click}, {"chime", ToneKind::Chime}, {"fall", ToneKind::Fall},
        {"rise", ToneKind::Rise},   {"noise", ToneKind::Noise}, {"music", ToneKind::Music},
    };
    return kinds;
}

// A fixed sequence of noise, the same on every machine.
class Noise {
public:
    double next() {
        // The unsigned product wraps at 32 bits, and that wrapping is part of the sequence.
        m_state = m_state * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^23 lie from 0 to just under 2, so the result runs from -1
        // to just under 1.
        return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 23) - 1;
    }

private:
    std::uint32_t m_state = 12345;
};

// The sound's wave at the time, -1 to 1, before its loudness; its envelope fades it in and out.
double waveAt(ToneKind kind, double pitch, double t, double length, Noise& noise) {
    const double phase = 2 * std::numbers::pi * t;
    const double left = length - t;
    // 5 ms up and 20 ms down, so the sound starts at zero and does not end in a crack. The
    // shortest tone, 50 ms, has room for both ramps.
    const double fade = std::min({1.0, t / 0.005, left / 0.02});
    switch (kind) {
    case ToneKind::Click:
        return fade * std::exp(-t * 40) * std::sin(phase * pitch);
    case ToneKind::Chime:
        return fade * std::exp(-t * 4) *
               (t < length / 3 ? std::sin(phase * pitch) : std::sin(phase * pitch * 1.5));
    case ToneKind::Fall:
        // The frequency heard is the slope of the phase, so the factor's change counts twice: 440
        // Hz slides down towards 0 at the end. Rise, by the same reckoning, ends near three times
        // its pitch.
        return fade * std::sin(phase * pitch * (1 - 0.5 * t / length));
    case ToneKind::Rise:
        return fade * std::sin(phase * pitch * (1 + t / length));
    case ToneKind::Noise:
        return fade * std::exp(-t * 6) * noise.next();
    case ToneKind::Music: {
        // Four notes of a broken chord, a quarter of a second each, over and over.
        static constexpr std::array<double, 4> steps = {1.0, 1.25, 1.5, 2.0};
        const double noteTime = std::fmod(t, 0.25);
        // At t = 0.6 the quotient is 2.4, which picks note 2 and the step 1.5.
        const auto note = static_cast<std::size_t>(std::fmod(t / 0.25, 4.0)) % steps.size();
        // The decay restarts with each note. The weights 0.7 and 0.3 add up to 1, which keeps the
        // two voices together within -1 to 1.
        return fade * std::exp(-noteTime * 6) *
               (0.7 * std::sin(phase * pitch * steps[note]) + 0.3 * std::sin(phase * pitch / 2));
    }
    }
    return 0;
}

std::vector<short> samplesOf(ToneKind kind, std::uint32_t milliseconds, double pitch) {
    const std::size_t count = static_cast<std::size_t>(milliseconds) * SAMPLE_RATE / 1000;
    // Taken from the rounded count, not from the milliseconds, so the fade out ends with the
    // samples: 50 ms is 1102 samples.
    const double length = static_cast<double>(count) / SAMPLE_RATE;
    std::vector<short> samples(count);
    Noise noise;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        samples[i] = static_cast<short>(std::lround(32767 * LOUDNESS * waveAt(kind, pitch, t, length, noise)));
    }
    return samples;
}

// Lets unique_ptr close the encoder on each early return of mp3Of.
struct LameClose {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// Mono constant-bit-rate MP3 without tags, so the same samples give the same bytes.
std::vector<std::uint8_t> mp3Of(std::vector<short> samples) {
    const std::unique_ptr<lame_global_flags, LameClose> lame(lame_init());
    if (!lame) {
        return {};
    }
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), SAMPLE_RATE);
    lame_set_out_samplerate(lame.get(), SAMPLE_RATE);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), BITRATE_KBPS);
    lame_set_bWriteVbrTag(lame.get(), 0);
    lame_set_quality(lame.get(), 5);
    if (lame_init_params(lame.get()) < 0) {
        return {};
    }
    // Room for the worst case of the encode call, plus space for what the flush adds.
    std::vector<std::uint8_t> bytes(samples.size() * 5 / 4 + 7200 + LAME_MAXMP3BUFFER);
    const int written = lame_encode_buffer(lame.get(), samples.data(), samples.data(), static_cast<int>(samples.size()),
                                           bytes.data(), static_cast<int>(bytes.size()));
    if (written < 0) {
        return {};
    }
    // The encoder holds back its last frames until the flush; they go right behind the bytes
    // already written, and without them the end of the tone would be missing.
    const int flushed = lame_encode_flush(lame.get(), bytes.data() + written, static_cast<int>(bytes.size()) - written);
    if (flushed < 0) {
        return {};
    }
    bytes.resize(static_cast<std::size_t>(written + flushed));
    return bytes;
}

} // namespace

std::string encodeTone(const std::filesystem::path& file, const ArtArguments& kindLengthPitch) {
    std::uint32_t milliseconds = 0;
    std::uint32_t pitch = 0;
    // The empty check must come before [0] is read, since the word count is tested only
    // afterwards.
    const auto kind = kindLengthPitch.empty() ? toneKinds().end() : toneKinds().find(kindLengthPitch[0]);
    if (kindLengthPitch.size() != 3 || kind == toneKinds().end() || !parseNumber(kindLengthPitch[1], milliseconds) ||
        milliseconds < 50 || milliseconds > LONGEST_MS || !parseNumber(kindLengthPitch[2], pitch) || pitch < 40 ||
        pitch > 8000) {
        return "a tone takes a KIND (click, chime, fall, rise, noise, music), MILLISECONDS (50 to 30000) and "
               "a PITCH (40 to 8000 Hz)";
    }
    const auto bytes = mp3Of(samplesOf(kind->second, milliseconds, pitch));
    std::filesystem::create_directories(file.parent_path());
    if (!writeFile(file, bytes)) {
        return "cannot encode or write " + file.string();
    }
    return {};
}

} // namespace vexar::tools
