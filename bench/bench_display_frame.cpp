// One display frame over a tree of about 10,000 nodes (advance the clock, run the frame's tweens
// and movie clips on the juggler, hit-test a touch that finds nothing, the dearest case) next to
// a plain traversal of the same tree. The frame should stay under three traversals; "ratio" is the
// frame over the traversal, measured on the same tree just before the frame's rounds. The static
// frame is the same on a screen where nothing moves: the hit test alone. A frame of a full fight
// (BM_FightFrame) should stay under the frame of the big tree.
#include "fight/FightScene.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/app/Application.h"
#include "platform/display/ClipClock.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kLayers = 10;
constexpr int kWindowsPerLayer = 10;
constexpr int kQuadsPerWindow = 96;
constexpr int kClipsPerWindow = 1; // a clip with two parts: three nodes
// One moving quad and one playing clip per window: 200 animations, more than a busy fight shows.
constexpr int kTweenEvery = kQuadsPerWindow;

struct Scene {
    platform::ManualClock time;
    platform::Application application{time};
    platform::Juggler juggler;
    platform::ScopedConnection frames =
        application.enterFrame().add([this](double seconds) { juggler.advanceTime(seconds); });
    std::shared_ptr<platform::ClipClock> clipClock = std::make_shared<platform::ClipClock>(juggler, 30.0);
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::vector<std::shared_ptr<platform::MovieClip>> clips;
    int nodes = 1;
    const bool animated;

    explicit Scene(bool animated) : animated(animated) {
        for (int l = 0; l < kLayers; ++l) {
            auto layer = std::make_shared<platform::Sprite>();
            stage->addQuiackChild(layer);
            ++nodes;
            for (int w = 0; w < kWindowsPerLayer; ++w) {
                auto window = std::make_shared<platform::Sprite>();
                window->setPosition(w * 3.0, l * 2.0);
                layer->addQuiackChild(window);
                ++nodes;
                fill(*window);
            }
        }
    }

    void fill(platform::Sprite& window) {
        for (int q = 0; q < kQuadsPerWindow; ++q) {
            // Everything lies left of x 0, so a touch at the right finds nothing and every node
            // is visited.
            auto quad = std::make_shared<platform::Quad>(8, 8);
            quad->setPosition(-100.0 - q, q * 5.0);
            window.addQuiackChild(quad);
            ++nodes;
            if (animated && q % kTweenEvery == 0) {
                auto tween = juggler.tween(quad, 2.0, platform::Transition::EaseInOutQuad);
                tween->moveTo(-300.0, q * 5.0).setRepeatCount(0);
            }
        }
        for (int c = 0; c < kClipsPerWindow; ++c) {
            std::vector<std::shared_ptr<platform::DisplayObject>> parts{std::make_shared<platform::Quad>(4, 4),
                                                                        std::make_shared<platform::Quad>(4, 4)};
            std::vector<platform::ClipFrame> timeline(4);
            for (int f = 0; f < 4; ++f) {
                timeline[static_cast<std::size_t>(f)].placements = {{0, -50.0 - f, 0}, {1, -60.0, f * 2.0}};
            }
            auto clip = std::make_shared<platform::MovieClip>(clipClock, std::move(parts), std::move(timeline));
            clip->setPosition(-200.0, c * 10.0);
            window.addQuiackChild(clip);
            if (animated) {
                clip->play();
            }
            clips.push_back(clip);
            nodes += 3;
        }
    }
};

double visit(const platform::DisplayObject& node) {
    double sum = node.x();
    if (const auto* container = node.asContainer()) {
        for (const auto& child : container->children()) {
            sum += visit(*child);
        }
    }
    return sum;
}

void BM_PlainTraversal(benchmark::State& state) {
    Scene scene(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(visit(*scene.stage));
    }
    state.counters["nodes"] = scene.nodes;
}
BENCHMARK(BM_PlainTraversal);

// The median of many traversals of the scene, in seconds.
double traversalSeconds(const Scene& scene) {
    std::vector<double> rounds;
    for (int round = 0; round < 201; ++round) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(visit(*scene.stage));
        rounds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(rounds.begin(), rounds.begin() + 100, rounds.end());
    return rounds[100];
}

void runFrames(benchmark::State& state, bool animated) {
    Scene scene(animated);
    const double traversal = traversalSeconds(scene);
    double frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.time.advance(16);
        scene.application.runFrame();
        benchmark::DoNotOptimize(scene.stage->hitTest({900, 600}));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = frames / (traversal * static_cast<double>(state.iterations()));
    state.counters["nodes"] = scene.nodes;
    state.counters["animations"] = static_cast<double>(scene.juggler.size());
}

void BM_Frame(benchmark::State& state) { runFrames(state, true); }
BENCHMARK(BM_Frame)->UseManualTime();

void BM_StaticFrame(benchmark::State& state) { runFrames(state, false); }
BENCHMARK(BM_StaticFrame)->UseManualTime();

// One frame of a full fight: 18 units, an attack with its cut-in, effects and numbers always in play.
void BM_FightFrame(benchmark::State& state) {
    benchfight::FightScene fight;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fight.frame());
    }
    state.counters["nodes"] = fight.nodes();
}
BENCHMARK(BM_FightFrame);

} // namespace
