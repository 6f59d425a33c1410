#include "platform/sound/MixerSoundOutput.h"

#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "platform/sound/Music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace platform {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS_OUT = 2;
constexpr int CHUNK_BYTES = 2048;
// Enough for a fight's effects, voices and the music at once.
constexpr int MIXING_CHANNELS = 16;

// SDL_mixer counts repetitions after the first; -1 is without end.
int loopsFor(int repeats) {
    if (repeats >= MUSIC_REPEATS) {
        return -1;
    }
    return repeats > 1 ? repeats - 1 : 0;
}

int mixerVolume(double volume) {
    return num::toInt32(std::round(volume * MIX_MAX_VOLUME));
}

// SDL keeps what its first subsystem set up until SDL_Quit; where audio was the only one (tests,
// a host without video), it goes with the mixer.
void closeDevice() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, CHANNELS_OUT, CHUNK_BYTES) == 0) {
        return true;
    }
    closeDevice();
    return false;
}

} // namespace

struct MixerSoundOutput::Mixer {
    struct Waiting {
        std::string url;
        SoundPlay how;
    };

    FetchBytes fetch;
    // Decoded sounds by location; freed only when the mixer closes, after every channel halted.
    std::map<std::string, Mix_Chunk*> chunks;
    std::set<std::string> fetching;
    // Plays whose bytes are on their way, by sound name; stopping everything forgets them.
    std::map<std::string, Waiting> waiting;
    // The channel each sound last started on, and which sound each channel was given last.
    std::map<std::string, int, std::less<>> channels;
    std::vector<std::string> channelOwners = std::vector<std::string>(MIXING_CHANNELS);
    std::map<std::string, double, std::less<>> ownVolumes;
    double volume = 1;

    ~Mixer() {
        Mix_HaltChannel(-1);
        for (const auto& [url, chunk] : chunks) {
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        closeDevice();
    }

    // The channel the sound plays on now, or -1.
    int playingChannel(std::string_view name) const {
        const auto found = channels.find(name);
        if (found == channels.end() || channelOwners[static_cast<std::size_t>(found->second)] != name) {
            return -1;
        }
        return Mix_Playing(found->second) != 0 ? found->second : -1;
    }

    double ownVolume(std::string_view name) const {
        const auto found = ownVolumes.find(name);
        return found == ownVolumes.end() ? 1 : found->second;
    }

    void start(const std::string& name, Mix_Chunk* chunk, int repeats) {
        const int channel = Mix_PlayChannel(-1, chunk, loopsFor(repeats));
        if (channel < 0 || channel >= MIXING_CHANNELS) {
            logWarning("sound: " + name + " not played: " + Mix_GetError());
            return;
        }
        Mix_Volume(channel, mixerVolume(ownVolume(name) * volume));
        channels.insert_or_assign(name, channel);
        channelOwners[static_cast<std::size_t>(channel)] = name;
    }

    // Decodes the bytes once per location; a location whose bytes do not decode stays silent
    // until it is asked for again.
    void arrive(const std::string& url, const std::vector<std::uint8_t>& bytes) {
        fetching.erase(url);
        Mix_Chunk* chunk = nullptr;
        if (!bytes.empty()) {
            // Closed here, not by the mixer: SDL_mixer leaves it open when it knows no format of
            // the bytes.
            if (SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
                chunk = Mix_LoadWAV_RW(source, 0);
                SDL_RWclose(source);
            }
        }
        if (chunk == nullptr) {
            logWarning("sound: " + url + " cannot be played: " +
                       (bytes.empty() ? std::string("no bytes") : std::string(Mix_GetError())));
        } else {
            chunks.insert_or_assign(url, chunk);
        }
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (it->second.url != url) {
                ++it;
                continue;
            }
            if (chunk != nullptr) {
                start(it->first, chunk, it->second.how.repeats);
            }
            it = waiting.erase(it);
        }
    }
};

std::unique_ptr<MixerSoundOutput> MixerSoundOutput::open(FetchBytes fetch) {
    bool opened = openDevice();
    if (!opened && std::getenv("SDL_AUDIODRIVER") == nullptr) {
        logInfo(std::string("sound: no audio device (") + SDL_GetError() + "), mixing into SDL's dummy driver");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        opened = openDevice();
    }
    if (!opened) {
        logWarning(std::string("sound: audio cannot be opened: ") + Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(MIXING_CHANNELS);
    auto mixer = std::make_unique<Mixer>();
    mixer->fetch = std::move(fetch);
    return std::unique_ptr<MixerSoundOutput>(new MixerSoundOutput(std::move(mixer)));
}

MixerSoundOutput::MixerSoundOutput(std::unique_ptr<Mixer> mixer) : m_mixer(std::move(mixer)) {}

MixerSoundOutput::~MixerSoundOutput() = default;

void MixerSoundOutput::play(const std::string& name, const std::string& url, const SoundPlay& how) {
    Mixer& mixer = *m_mixer;
    mixer.ownVolumes.insert_or_assign(name, how.volume);
    if (const auto found = mixer.chunks.find(url); found != mixer.chunks.end()) {
        mixer.start(name, found->second, how.repeats);
        return;
    }
    mixer.waiting.insert_or_assign(name, Mixer::Waiting{url, how});
    if (!mixer.fetching.insert(url).second) {
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    mixer.fetch(url, [alive, &mixer, url](std::vector<std::uint8_t> bytes) {
        if (!alive.expired()) {
            mixer.arrive(url, bytes);
        }
    });
}

bool MixerSoundOutput::isPlaying(const std::string& name) const {
    return m_mixer->waiting.contains(name) || m_mixer->playingChannel(name) >= 0;
}

void MixerSoundOutput::setSoundVolume(const std::string& name, double volume) {
    m_mixer->ownVolumes.insert_or_assign(name, volume);
    if (const int channel = m_mixer->playingChannel(name); channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume * m_mixer->volume));
    }
}

void MixerSoundOutput::setVolume(double volume) {
    m_mixer->volume = volume;
    for (int channel = 0; channel < MIXING_CHANNELS; ++channel) {
        const std::string& owner = m_mixer->channelOwners[static_cast<std::size_t>(channel)];
        Mix_Volume(channel, mixerVolume(m_mixer->ownVolume(owner) * volume));
    }
}

void MixerSoundOutput::stopAll() {
    m_mixer->waiting.clear();
    Mix_HaltChannel(-1);
}

double MixerSoundOutput::mixedVolume(const std::string& name) const {
    const int channel = m_mixer->playingChannel(name);
    return channel < 0 ? 0 : static_cast<double>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

} // namespace platform
