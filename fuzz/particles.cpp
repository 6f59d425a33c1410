// Particle descriptions as the technology stage reads them ("firebin"): the description is parsed
// and, when it is one, an emitter runs it for a few seconds of frames. The input is the whole
// file. An emitter never holds more particles than its description allows.
#include "platform/particles/ParticleEmitter.h"
#include "support/FuzzInput.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vexarfuzz::Input file(data, size);
    std::string error;
    const auto description = platform::ParticleDescription::parse(file, error);
    if (!description) {
        return 0;
    }
    platform::ParticleEmitter emitter(*description, platform::Texture::whole(1, 8, 8));
    emitter.start();
    for (int frame = 0; frame < 120; ++frame) {
        emitter.advanceTime(1.0 / 30);
        if (emitter.particleCount() > static_cast<std::size_t>(description->maxParticles)) {
            std::abort();
        }
    }
    emitter.stop();
    return 0;
}
