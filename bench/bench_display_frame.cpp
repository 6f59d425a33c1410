// One display frame over a tree of about 10,000 nodes (advance the clock, run the frame's tweens
// and movie clips on the juggler, read the stage's count of changes as the display does, hit-test
// a touch that finds nothing, the dearest case) next to two baselines: a plain traversal of the
// same tree, and the same frame done on plain data (the same 200 animations written into flat
// records, each growing the hit area of its window and layer, and the same touch tested against
// those areas). The frame should stay under three traversals and under three plain-data frames;
// "ratio" is the frame over the traversal, measured on the same tree just before the frame's
// rounds, "ratio_plain" the frame over the plain-data frame, which runs next to it in every round.
// The static frame is the same on a screen where nothing moves: the hit test alone. A frame of a
// full fight (BM_FightFrame) should stay under the frame of the big tree.
#include "fight/FightScene.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Transition.h"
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
#include <cmath>
#include <cstdint>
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

// The frame of the big tree on plain data, the bound of what the display frame can cost: the
// same layers, windows, quads and clip parts as flat records of boxes, the same moving quad and
// clip per window writing their positions, each write growing the hit area of its window and
// layer as the display tree's covers grow, and the same touch tested against those areas.
class PlainFrame {
public:
    explicit PlainFrame(bool animated) {
        for (int l = 0; l < kLayers; ++l) {
            m_layers.push_back({});
            for (int w = 0; w < kWindowsPerLayer; ++w) {
                addWindow(static_cast<std::size_t>(l), w * 3.0, l * 2.0, animated);
            }
        }
    }

    // Advances every animation by the step, then tests the touch; the box hit, or nullptr.
    const platform::Rect* frame(double seconds, platform::Point touch) {
        for (Mover& mover : m_movers) {
            mover.elapsed = std::fmod(mover.elapsed + seconds, kMoveSeconds);
            const double progress = platform::ease(platform::Transition::EaseInOutQuad, mover.elapsed / kMoveSeconds);
            place(mover.window, mover.box, mover.startX + (mover.endX - mover.startX) * progress, mover.startY);
        }
        for (Clip& clip : m_clips) {
            clip.elapsed += seconds;
            while (clip.elapsed + 1e-9 >= 1.0 / kClipRate) {
                clip.elapsed -= 1.0 / kClipRate;
                clip.frame = (clip.frame + 1) % kClipFrames;
                place(clip.window, clip.firstPart, kClipX - 50.0 - clip.frame, 0.0);
                place(clip.window, clip.firstPart + 1, kClipX - 60.0, clip.frame * 2.0);
            }
        }
        return hit(touch);
    }

    std::uint64_t changes() const { return m_changes; }

private:
    static constexpr double kMoveSeconds = 2.0;
    static constexpr double kClipRate = 30.0;
    static constexpr int kClipFrames = 4;
    static constexpr double kClipX = -200.0;

    struct Window {
        double x = 0.0;
        double y = 0.0;
        std::size_t layer = 0;
        std::vector<platform::Rect> boxes;
        platform::Rect cover;
    };
    struct Layer {
        std::vector<std::size_t> windows;
        platform::Rect cover;
    };
    struct Mover {
        std::size_t window;
        std::size_t box;
        double startX;
        double startY;
        double endX;
        double elapsed = 0.0;
    };
    struct Clip {
        std::size_t window;
        std::size_t firstPart;
        int frame = 0;
        double elapsed = 0.0;
    };

    void addWindow(std::size_t layer, double x, double y, bool animated) {
        const std::size_t index = m_windows.size();
        m_windows.push_back({x, y, layer, {}, {}});
        m_layers[layer].windows.push_back(index);
        for (int q = 0; q < kQuadsPerWindow; ++q) {
            m_windows[index].boxes.push_back({-100.0 - q, q * 5.0, 8.0, 8.0});
            grow(index, m_windows[index].boxes.back());
        }
        const std::size_t firstPart = m_windows[index].boxes.size();
        m_windows[index].boxes.push_back({kClipX - 50.0, 0.0, 4.0, 4.0});
        m_windows[index].boxes.push_back({kClipX - 60.0, 0.0, 4.0, 4.0});
        grow(index, m_windows[index].boxes[firstPart]);
        grow(index, m_windows[index].boxes[firstPart + 1]);
        if (animated) {
            m_movers.push_back({index, 0, -100.0, 0.0, -300.0});
            m_clips.push_back({index, firstPart});
        }
    }

    void place(std::size_t window, std::size_t box, double x, double y) {
        platform::Rect& placed = m_windows[window].boxes[box];
        if (placed.x != x || placed.y != y) {
            placed.x = x;
            placed.y = y;
            ++m_changes;
            grow(window, placed);
        }
    }

    void grow(std::size_t index, const platform::Rect& box) {
        Window& window = m_windows[index];
        const platform::Rect grown = window.cover.isEmpty() ? box : window.cover.united(box);
        if (grown == window.cover) {
            return;
        }
        window.cover = grown;
        const platform::Rect inLayer{grown.x + window.x, grown.y + window.y, grown.width, grown.height};
        Layer& layer = m_layers[window.layer];
        layer.cover = layer.cover.isEmpty() ? inLayer : layer.cover.united(inLayer);
    }

    const platform::Rect* hit(platform::Point touch) const {
        for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
            if (!layer->cover.contains(touch)) {
                continue;
            }
            for (auto index = layer->windows.rbegin(); index != layer->windows.rend(); ++index) {
                const Window& window = m_windows[*index];
                const platform::Point local{touch.x - window.x, touch.y - window.y};
                if (!window.cover.contains(local)) {
                    continue;
                }
                for (auto box = window.boxes.rbegin(); box != window.boxes.rend(); ++box) {
                    if (box->contains(local)) {
                        return &*box;
                    }
                }
            }
        }
        return nullptr;
    }

    std::vector<Layer> m_layers;
    std::vector<Window> m_windows;
    std::vector<Mover> m_movers;
    std::vector<Clip> m_clips;
    std::uint64_t m_changes = 0;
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
    PlainFrame plain(animated);
    double frames = 0;
    double plainFrames = 0;
    for (auto _ : state) {
        const auto plainStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plain.frame(0.016, {900, 600}));
        plainFrames += std::chrono::duration<double>(std::chrono::steady_clock::now() - plainStart).count();
        const auto start = std::chrono::steady_clock::now();
        scene.time.advance(16);
        scene.application.runFrame();
        // As the display does each frame, to see whether anything is to be drawn.
        benchmark::DoNotOptimize(scene.stage->treeRevision());
        benchmark::DoNotOptimize(scene.stage->hitTest({900, 600}));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = frames / (traversal * static_cast<double>(state.iterations()));
    state.counters["ratio_plain"] = plainFrames > 0 ? frames / plainFrames : 0;
    state.counters["plain_ns"] = 1e9 * plainFrames / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(plain.changes());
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
