// The particle emitter: its description file, a steady emission capped by the pool, the ageing of
// a particle over its life, stopping, the same particles from the same description, and a fire
// that stands still where nobody sees it.
#include "platform/particles/ParticleEmitter.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// Views the characters as the raw bytes the parser takes, without copying them, so the text has to
// live through the call. When the result is empty, error says why.
std::optional<ParticleDescription> parse(std::string_view text, std::string& error) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return ParticleDescription::parse(std::span<const std::uint8_t>(bytes, text.size()), error);
}

// The size of 10 by 10 matters to the tests below: centring a particle shifts it by half of that,
// 5, at full scale.
const Texture kTexture = Texture::whole(1, 10, 10);

TEST(ParticleDescriptionTest, ReadsTheFieldsItHasAndKeepsTheDefaultsOfTheOthers) {
    std::string error;
    const auto description = parse(R"({"maxParticles": 5, "emitRate": 20, "lifespan": 0.5, "seed": 9})", error);
    ASSERT_TRUE(description) << error;
    EXPECT_EQ(description->maxParticles, 5);
    EXPECT_DOUBLE_EQ(description->emitRate, 20);
    EXPECT_DOUBLE_EQ(description->lifespan, 0.5);
    EXPECT_EQ(description->seed, 9u);
    // Compared with a default-built description and not with a number, so the test still holds
    // when the default changes.
    EXPECT_DOUBLE_EQ(description->angle, ParticleDescription{}.angle);
}

TEST(ParticleDescriptionTest, RefusesWhatIsNoDescriptionNamingTheFault) {
    struct Case {
        const char* text;
        const char* named;
    };
    // The first two are not objects at all. The others have one bad field each: a wrong type, a
    // zero where something positive is needed, an alpha above 1 or a negative seed.
    const Case cases[] = {{"not json", "not a JSON object"},
                          {"[1, 2]", "not a JSON object"},
                          {R"({"emitRate": "fast"})", "emitRate"},
                          {R"({"maxParticles": 0})", "maxParticles"},
                          {R"({"lifespan": 0})", "lifespan"},
                          {R"({"startAlpha": 2})", "startAlpha"},
                          {R"({"seed": -1})", "seed"}};
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by an earlier one cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(parse(c.text, error)) << c.text;
        // The message has to contain the name of the field, so that whoever wrote the description
        // can find it.
        EXPECT_NE(error.find(c.named), std::string::npos) << c.text << ": " << error;
    }
}

TEST(ParticleEmitterTest, EmitsAtItsRateUpToThePoolAndOnlyWhileStarted) {
    ParticleDescription description;
    description.emitRate = 10;
    description.maxParticles = 4;
    // Longer than the 5.3 seconds that pass after the start, so no particle dies and the counts
    // show births alone.
    description.lifespan = 10;
    ParticleEmitter emitter(description, kTexture);

    emitter.advanceTime(1);
    EXPECT_EQ(emitter.particleCount(), 0u) << "not started";

    emitter.start();
    emitter.advanceTime(0.25);
    EXPECT_EQ(emitter.particleCount(), 2u) << "2.5 due, two whole";
    // Another half particle falls due, 0.05 * 10, and together with the half kept from the last
    // step it makes a whole one.
    emitter.advanceTime(0.05);
    EXPECT_EQ(emitter.particleCount(), 3u) << "the half left over counts";
    // Fifty more are due, but only one of the four places is free.
    emitter.advanceTime(5);
    EXPECT_EQ(emitter.particleCount(), 4u) << "the pool is full";
    // Living particles are the emitter's own display children, so both counts have to agree.
    EXPECT_EQ(emitter.numChildren(), 4);
}

TEST(ParticleEmitterTest, AParticleMovesScalesAndFadesOverItsLifeThenGoes) {
    ParticleDescription description;
    description.emitRate = 1;
    description.maxParticles = 1;
    description.lifespan = 1;
    description.speed = 100;
    // With both variances at 0 the particle starts exactly at the emitter and flies straight up,
    // which makes its path predictable.
    description.angleVariance = 0;
    description.sourceVarianceX = 0;
    description.endScale = 0;
    ParticleEmitter emitter(description, kTexture);
    emitter.start();
    // One second at a rate of 1 gives birth to one particle. It has not aged within that step: the
    // checks below find it opaque and still at its starting place.
    emitter.advanceTime(1);
    ASSERT_EQ(emitter.numChildren(), 1);
    const auto particle = emitter.getChildAt(0);
    EXPECT_DOUBLE_EQ(particle->alpha(), 1);
    EXPECT_DOUBLE_EQ(particle->x(), -5) << "the texture is centred on the emitter";
    EXPECT_DOUBLE_EQ(particle->y(), -5);

    // Half of its one-second life: the scale is 0.5, so the texture is 5 wide and centring shifts
    // it by 2.5. It has risen 100 * 0.5 = 50, which puts y at -50 - 2.5 = -52.5.
    emitter.advanceTime(0.5);
    EXPECT_NEAR(particle->alpha(), 0.5, 1e-9);
    EXPECT_NEAR(particle->scaleX(), 0.5, 1e-9);
    EXPECT_NEAR(particle->x(), -2.5, 1e-9);
    EXPECT_NEAR(particle->y(), -52.5, 1e-9) << "half a second up at 100 per second, centred at half size";

    // The particle reaches the end of its life in the step in which the next one falls due. The
    // pool holds one, so the old one has to go before the new one can be born.
    emitter.advanceTime(0.5);
    ASSERT_EQ(emitter.numChildren(), 1);
    // The test still holds the old particle, so a new one cannot appear at the same address and
    // pass for it.
    EXPECT_NE(emitter.getChildAt(0), particle) << "its life over, a new one takes its place";
}

TEST(ParticleEmitterTest, StoppingRemovesEveryParticleAtOnce) {
    ParticleEmitter emitter(ParticleDescription{}, kTexture);
    emitter.start();
    emitter.advanceTime(1);
    ASSERT_GT(emitter.particleCount(), 0u);
    // Stopping does not let living particles burn out: they leave the pool and the display list at
    // once.
    emitter.stop();
    EXPECT_EQ(emitter.particleCount(), 0u);
    EXPECT_EQ(emitter.numChildren(), 0);
    EXPECT_FALSE(emitter.isEmitting());
    // Time that passes after the stop must not bring any particle back.
    emitter.advanceTime(1);
    EXPECT_EQ(emitter.particleCount(), 0u);
}

// A window put away hides itself or leaves the stage; its fire must cost nothing meanwhile and
// burn on where it stood once the window shows again.
TEST(ParticleEmitterTest, InATreeThatIsNotShownItStandsStillAndGoesOnOnceShown) {
    ParticleDescription description;
    description.emitRate = 10;
    description.maxParticles = 20;
    description.lifespan = 1;
    Stage stage(960, 640);
    // The emitter sits two levels below the stage, so its own visible flag is not enough: it has
    // to notice a hidden ancestor and a missing stage.
    const auto window = std::make_shared<Sprite>();
    const auto holder = std::make_shared<Sprite>();
    const auto emitter = std::make_shared<ParticleEmitter>(description, kTexture);
    window->addChild(holder);
    holder->addChild(emitter);
    stage.addChild(window);
    emitter->start();
    // Ten per second for half a second gives five, well below the pool's 20, so the pool does not
    // limit any count here.
    emitter->advanceTime(0.5);
    ASSERT_EQ(emitter->particleCount(), 5u) << "shown on the stage, it burns";
    const auto oldest = emitter->getChildAt(0);
    const double oldestY = oldest->y();

    struct Hiding {
        const char* how;
        std::function<void()> hide;
        std::function<void()> show;
    };
    // The window is also held by the local pointer, so the tree survives while it is off the stage
    // and can be added again.
    const Hiding hidings[] = {
        {"the window hidden", [&] { window->setVisible(false); }, [&] { window->setVisible(true); }},
        {"the emitter hidden", [&] { emitter->setVisible(false); }, [&] { emitter->setVisible(true); }},
        {"the window off the stage", [&] { window->removeFromParent(); }, [&] { stage.addChild(window); }},
    };
    for (const Hiding& hiding : hidings) {
        hiding.hide();
        // Five times a particle's life: if time counted while hidden, all five would have died and
        // the pool would have filled with new ones.
        emitter->advanceTime(5);
        EXPECT_EQ(emitter->particleCount(), 5u) << hiding.how << ": none born, none gone";
        EXPECT_EQ(emitter->getChildAt(0).get(), oldest.get()) << hiding.how;
        EXPECT_DOUBLE_EQ(oldest->y(), oldestY) << hiding.how << ": nothing moves";
        hiding.show();
    }

    // Only these 0.3 seconds count, so three are born and 5 + 3 = 8. Nothing is made up for the 15
    // seconds spent hidden, and the oldest is still within its one-second life.
    emitter->advanceTime(0.3);
    EXPECT_EQ(emitter->particleCount(), 8u) << "shown again, it goes on from where it stood";
    EXPECT_EQ(emitter->getChildAt(0).get(), oldest.get()) << "the oldest, 0.8 s old, still lives";
    // y grows downwards, so a smaller value is higher up.
    EXPECT_LT(oldest->y(), oldestY) << "and rises on";
}

TEST(ParticleEmitterTest, TheSameDescriptionGivesTheSameParticlesAndAnotherSeedOthers) {
    // Builds a new emitter on each call, so nothing carries over between runs and the seed is the
    // only difference. The time steps are the same too, which allows the positions to be compared
    // exactly.
    const auto positions = [](std::uint32_t seed) {
        ParticleDescription description;
        description.seed = seed;
        ParticleEmitter emitter(description, kTexture);
        emitter.start();
        for (int frame = 0; frame < 30; ++frame) {
            emitter.advanceTime(1.0 / 30);
        }
        std::vector<std::pair<double, double>> placed;
        for (int i = 0; i < emitter.numChildren(); ++i) {
            placed.emplace_back(emitter.getChildAt(i)->x(), emitter.getChildAt(i)->y());
        }
        return placed;
    };
    EXPECT_EQ(positions(3), positions(3));
    EXPECT_NE(positions(3), positions(4));
}

} // namespace
} // namespace platform
