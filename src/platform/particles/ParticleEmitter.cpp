/*
 * Reads particle descriptions from JSON and runs the particles through their lives. advanceTime()
 * does the work of a frame in a fixed order: it moves and ages the particles, removes the expired
 * ones, emits what is due and then places the images. Each particle's image is also a child of the
 * emitter, so list and children must change together. The random draws come from m_state in a
 * fixed order, and adding or reordering one changes the particles a seed gives.
 */
#include "platform/particles/ParticleEmitter.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace platform {
namespace {

using Json = nlohmann::json;

// Reads a number field when it is there; false with the error when it is no number or outside
// [low, high].
bool readNumber(const Json& document, const char* field, double low, double high, double& into, std::string& error) {
    // An absent field is no error; the caller's default stays in place.
    const auto found = document.find(field);
    if (found == document.end()) {
        return true;
    }
    if (!found->is_number() || found->get<double>() < low || found->get<double>() > high) {
        error = std::string("\"") + field + "\" is not a number from " + std::to_string(low) + " to " +
                std::to_string(high);
        return false;
    }
    into = found->get<double>();
    return true;
}

constexpr double kMaxParticles = 1000;
constexpr double kMaxRate = 1000;
constexpr double kMaxSeconds = 60;
constexpr double kMaxSpeed = 10000;
constexpr double kMaxScale = 100;

} // namespace

std::optional<ParticleDescription> ParticleDescription::parse(std::span<const std::uint8_t> bytes,
                                                              std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object
    // either, so the one test below covers both cases.
    const Json document = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    ParticleDescription description;
    // readNumber() writes doubles only, so the two integer fields take a detour. Its range check
    // makes the later casts fit; a fraction is cut off, 12.7 becoming 12.
    double maxParticles = description.maxParticles;
    double seed = description.seed;
    // Reading stops at the first bad field, so error names that one. The lower bound on lifespan
    // keeps place() from dividing by zero.
    const bool read = readNumber(document, "maxParticles", 1, kMaxParticles, maxParticles, error) &&
                      readNumber(document, "emitRate", 0, kMaxRate, description.emitRate, error) &&
                      readNumber(document, "lifespan", 0.01, kMaxSeconds, description.lifespan, error) &&
                      readNumber(document, "speed", -kMaxSpeed, kMaxSpeed, description.speed, error) &&
                      readNumber(document, "angle", -360, 360, description.angle, error) &&
                      readNumber(document, "angleVariance", 0, 360, description.angleVariance, error) &&
                      readNumber(document, "sourceVarianceX", 0, kMaxSpeed, description.sourceVarianceX, error) &&
                      readNumber(document, "startScale", 0, kMaxScale, description.startScale, error) &&
                      readNumber(document, "endScale", 0, kMaxScale, description.endScale, error) &&
                      readNumber(document, "startAlpha", 0, 1, description.startAlpha, error) &&
                      readNumber(document, "endAlpha", 0, 1, description.endAlpha, error) &&
                      readNumber(document, "seed", 0, 4294967295.0, seed, error);
    if (!read) {
        return std::nullopt;
    }
    description.maxParticles = static_cast<std::int32_t>(maxParticles);
    description.seed = static_cast<std::uint32_t>(seed);
    return description;
}

ParticleEmitter::ParticleEmitter(ParticleDescription description, Texture texture)
    : m_description(description), m_texture(texture), m_state(description.seed) {
    setTouchable(false);
}

void ParticleEmitter::start() {
    m_emitting = true;
}

void ParticleEmitter::stop() {
    m_emitting = false;
    // Without this, a fraction of a particle left over would bring the first one early after the
    // next start(). The generator is not reset, so a restart continues its sequence.
    m_pending = 0;
    for (const Particle& particle : m_particles) {
        removeChild(particle.image.get());
    }
    m_particles.clear();
}

bool ParticleEmitter::shows() const {
    const DisplayObject* node = this;
    while (true) {
        if (!node->visible()) {
            return false;
        }
        if (node->parent() == nullptr) {
            return node == this || dynamic_cast<const Stage*>(node) != nullptr;
        }
        node = node->parent();
    }
}

void ParticleEmitter::advanceTime(double seconds) {
    // Returns before anything changes, pending emission included, so no time builds up while
    // hidden.
    if (!shows()) {
        return;
    }
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.x += particle.velocityX * seconds;
        particle.y += particle.velocityY * seconds;
    }
    // The expired particles must survive the partition intact, since their images are still needed
    // to remove the children; std::remove_if could leave them moved from. Being stable, it also
    // keeps the survivors in order.
    const auto alive = std::stable_partition(m_particles.begin(), m_particles.end(), [this](const Particle& particle) {
        return particle.age < m_description.lifespan;
    });
    for (auto it = alive; it != m_particles.end(); ++it) {
        removeChild(it->image.get());
    }
    m_particles.erase(alive, m_particles.end());
    if (m_emitting) {
        // Carries fractions from step to step: at 12 per second and steps of 0.05 s, the first
        // adds 0.6 and emits nothing, the second reaches 1.2, emits one and keeps 0.2.
        m_pending += seconds * m_description.emitRate;
        while (m_pending >= 1 && static_cast<std::int32_t>(m_particles.size()) < m_description.maxParticles) {
            emitOne();
            m_pending -= 1;
        }
        // While the pool is full the debt would go on growing and come out as a burst once there
        // was room; at most one particle is kept waiting.
        m_pending = std::min(m_pending, 1.0);
    }
    for (Particle& particle : m_particles) {
        place(particle);
    }
}

void ParticleEmitter::emitOne() {
    Particle particle;
    particle.image = std::make_shared<Image>(m_texture);
    particle.image->setTouchable(false);
    // The first draw is for the position, the second for the angle. The default description gives
    // x from -6 to 6 and directions from -110 to -70 degrees.
    particle.x = spread() * m_description.sourceVarianceX;
    const double degrees = m_description.angle + spread() * m_description.angleVariance;
    const double radians = degrees * std::numbers::pi / 180.0;
    particle.velocityX = std::cos(radians) * m_description.speed;
    particle.velocityY = std::sin(radians) * m_description.speed;
    addQuiackChild(particle.image);
    place(particle);
    m_particles.push_back(std::move(particle));
}

void ParticleEmitter::place(Particle& particle) const {
    // 0 at birth and 1 at the end. Halfway through, the default description gives a scale of 1 -
    // 0.8 * 0.5 = 0.6 and an alpha of 0.5.
    const double life = std::clamp(particle.age / m_description.lifespan, 0.0, 1.0);
    const double scale = m_description.startScale + (m_description.endScale - m_description.startScale) * life;
    const double alpha = m_description.startAlpha + (m_description.endAlpha - m_description.startAlpha) * life;
    particle.image->setScale(scale);
    particle.image->setAlpha(alpha);
    // The texture is centred on the particle's point.
    particle.image->setPosition(particle.x - m_texture.width * scale / 2, particle.y - m_texture.height * scale / 2);
}

double ParticleEmitter::spread() {
    // Numerical Recipes' linear congruential step; the high bits carry the spread.
    m_state = m_state * 1664525u + 1013904223u;
    // The shift leaves 24 bits, 0 to 16777215. Divided by 8388608 that lies from 0 to just below
    // 2, and so from -1 to just below 1 after the subtraction.
    return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

} // namespace platform
