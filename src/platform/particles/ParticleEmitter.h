// A small particle system: a sprite that, while started, emits copies of one texture at a steady
// rate from a point, each moving in a direction within a spread, growing or shrinking and fading
// over its life. The description is our own JSON format (docs/particles.md). Every run of the
// same description over the same frame steps gives the same particles: the spread comes from a
// seeded generator of the emitter's own. Runs on a juggler the owner adds it to. A fire nobody
// sees costs nothing: inside a tree that is not shown (below an invisible node, or hung under a
// top that is no stage, as a window put away in the window cache is) the emitter stands still,
// its particles neither ageing nor born, and goes on from there once shown. One standing on its
// own, with no parent, runs for whoever draws it directly.
#pragma once

#include "platform/anim/Animatable.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Image;

struct ParticleDescription {
    // At most this many particles live at once; emission waits while the pool is full.
    std::int32_t maxParticles = 24;
    // Particles per second.
    double emitRate = 12;
    // Seconds a particle lives.
    double lifespan = 1;
    // Pixels per second at the start of a particle's life.
    double speed = 40;
    // Direction in degrees, clockwise from the positive x axis (-90 is up), and the spread
    // either side of it.
    double angle = -90;
    double angleVariance = 20;
    // Particles start this far either side of the emitter along x.
    double sourceVarianceX = 6;
    double startScale = 1;
    double endScale = 0.2;
    double startAlpha = 1;
    double endAlpha = 0;
    std::uint32_t seed = 1;

    // The description in the file; an error text naming the fault for a document that is not
    // one (not JSON, not an object, a field of the wrong type or out of range).
    static std::optional<ParticleDescription> parse(std::span<const std::uint8_t> bytes, std::string& error);
};

class ParticleEmitter : public Sprite, public Animatable {
public:
    ParticleEmitter(ParticleDescription description, Texture texture);

    // Starts emitting; the particles alive go on either way.
    void start();
    // Stops emitting and removes every particle at once.
    void stop();
    bool isEmitting() const { return m_emitting; }
    std::size_t particleCount() const { return m_particles.size(); }

    void advanceTime(double seconds) override;

private:
    struct Particle {
        std::shared_ptr<Image> image;
        double age = 0;
        double x = 0;
        double y = 0;
        double velocityX = 0;
        double velocityY = 0;
    };

    // Whether the emitter lies where it is drawn: every node up to its top visible, and that top
    // a stage, or the emitter its own top.
    bool shows() const;
    void emitOne();
    void place(Particle& particle) const;
    // A number in [-1, 1) from the emitter's generator.
    double spread();

    ParticleDescription m_description;
    Texture m_texture;
    std::vector<Particle> m_particles;
    double m_pending = 0;
    std::uint32_t m_state;
    bool m_emitting = false;
};

} // namespace platform
