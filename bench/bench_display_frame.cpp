// One display frame over a tree of about 10,000 nodes (advance the clock, run the frame's tweens
// and movie clips on the juggler, read the stage's count of changes as the display does, hit-test
// a touch that finds nothing, the dearest case) next to two baselines: a plain traversal of the
// same tree, and the same frame done on plain data (the same 200 animations written into flat
// records, each growing the hit area of its window and layer, and the same touch tested against
// those areas), and the tightest such frame (nodes on the heap with parent pointers, the geometry
// and the easing inline). The frame should stay under three traversals and under three of each
// plain-data frame; "ratio" is the frame over the traversal, measured on the same tree just
// before the frame's rounds, "ratio_plain" and "ratio_tight" the frame over the plain-data
// frames, which run next to it in every round.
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
// The scene's animations, which both baseline frames replay by hand: a move's period, the clips'
// frame rate and frame count, and where a clip stands in its window.
constexpr double kMoveSeconds = 2.0;
constexpr double kClipRate = 30.0;
constexpr int kClipFrames = 4;
constexpr double kClipX = -200.0;

struct Scene {
    platform::ManualClock time;
    platform::Application application{time};
    platform::Juggler juggler;
    platform::ScopedConnection frames =
        application.enterFrame().add([this](double seconds) { juggler.advanceTime(seconds); });
    std::shared_ptr<platform::ClipClock> clipClock = std::make_shared<platform::ClipClock>(juggler, kClipRate);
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
                auto tween = juggler.tween(quad, kMoveSeconds, platform::Transition::EaseInOutQuad);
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
            clip->setPosition(kClipX, c * 10.0);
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

// The tightest frame plain C++ allows for the same work, the bound the frame is held to: the
// layers, windows, quads and clip parts as nodes on the heap with parent pointers, as the
// display tree holds them, the same 200 animations writing their positions, each write growing
// the cover of its window and, when that grows, of its layer, with the geometry and the easing
// written inline, and the same touch tested against the covers.
class TightFrame {
public:
    explicit TightFrame(bool animated) {
        for (int l = 0; l < kLayers; ++l) {
            Node& layer = *m_layers.emplace_back(std::make_unique<Node>());
            for (int w = 0; w < kWindowsPerLayer; ++w) {
                addWindow(layer, w * 3.0, l * 2.0, animated);
            }
        }
    }

    // Advances every animation by the step, then tests the touch; the node hit, or nullptr.
    const void* frame(double seconds, platform::Point touch) {
        for (Mover& mover : m_movers) {
            mover.elapsed += seconds;
            if (mover.elapsed >= kMoveSeconds) {
                mover.elapsed -= kMoveSeconds;
            }
            const double t = mover.elapsed / kMoveSeconds;
            const double progress = t < 0.5 ? 2.0 * t * t : -1.0 + (4.0 - 2.0 * t) * t;
            place(*mover.node, mover.startX + (mover.endX - mover.startX) * progress, mover.startY);
        }
        for (Clip& clip : m_clips) {
            clip.elapsed += seconds;
            while (clip.elapsed + 1e-9 >= 1.0 / kClipRate) {
                clip.elapsed -= 1.0 / kClipRate;
                clip.frame = (clip.frame + 1) % kClipFrames;
                place(*clip.first, kClipX - 50.0 - clip.frame, 0.0);
                place(*clip.second, kClipX - 60.0, clip.frame * 2.0);
            }
        }
        return hit(touch);
    }

    std::uint64_t changes() const { return m_changes; }

private:
    // A box in its parent's space, and the cover of its children in its own.
    struct Node {
        Node* parent = nullptr;
        double x = 0.0;
        double y = 0.0;
        double width = 0.0;
        double height = 0.0;
        double left = 0.0;
        double top = 0.0;
        double right = 0.0;
        double bottom = 0.0;
        bool covers = false;
        std::vector<std::unique_ptr<Node>> children;

        Node& add(double atX, double atY, double w, double h) {
            auto child = std::make_unique<Node>();
            child->parent = this;
            child->x = atX;
            child->y = atY;
            child->width = w;
            child->height = h;
            return *children.emplace_back(std::move(child));
        }
        bool contains(double px, double py) const {
            return covers && px >= left && px < right && py >= top && py < bottom;
        }
    };
    struct Mover {
        Node* node;
        double startX;
        double startY;
        double endX;
        double elapsed = 0.0;
    };
    struct Clip {
        Node* first;
        Node* second;
        int frame = 0;
        double elapsed = 0.0;
    };

    void addWindow(Node& layer, double x, double y, bool animated) {
        Node& window = layer.add(x, y, 0.0, 0.0);
        Node* first = nullptr;
        for (int q = 0; q < kQuadsPerWindow; ++q) {
            Node& quad = window.add(-100.0 - q, q * 5.0, 8.0, 8.0);
            grow(quad);
            first = first != nullptr ? first : &quad;
        }
        Node& partA = window.add(kClipX - 50.0, 0.0, 4.0, 4.0);
        Node& partB = window.add(kClipX - 60.0, 0.0, 4.0, 4.0);
        grow(partA);
        grow(partB);
        if (animated) {
            m_movers.push_back({first, -100.0, 0.0, -300.0});
            m_clips.push_back({&partA, &partB});
        }
    }

    void place(Node& node, double x, double y) {
        if (node.x != x || node.y != y) {
            node.x = x;
            node.y = y;
            ++m_changes;
            grow(node);
        }
    }

    // Grows the covers up the parents while the box, in each parent's space, reaches past them.
    static void grow(const Node& node) {
        double left = node.x + (node.covers ? node.left : 0.0);
        double top = node.y + (node.covers ? node.top : 0.0);
        double right = node.covers ? node.x + node.right : node.x + node.width;
        double bottom = node.covers ? node.y + node.bottom : node.y + node.height;
        for (Node* parent = node.parent; parent != nullptr; parent = parent->parent) {
            if (parent->covers) {
                if (left >= parent->left && top >= parent->top && right <= parent->right && bottom <= parent->bottom) {
                    return;
                }
                left = std::min(left, parent->left);
                top = std::min(top, parent->top);
                right = std::max(right, parent->right);
                bottom = std::max(bottom, parent->bottom);
            }
            parent->left = left;
            parent->top = top;
            parent->right = right;
            parent->bottom = bottom;
            parent->covers = true;
            left += parent->x;
            top += parent->y;
            right += parent->x;
            bottom += parent->y;
        }
    }

    const void* hit(platform::Point touch) const {
        for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
            if (!(*layer)->contains(touch.x, touch.y)) {
                continue;
            }
            for (auto window = (*layer)->children.rbegin(); window != (*layer)->children.rend(); ++window) {
                const double localX = touch.x - (*window)->x;
                const double localY = touch.y - (*window)->y;
                if (!(*window)->contains(localX, localY)) {
                    continue;
                }
                for (auto box = (*window)->children.rbegin(); box != (*window)->children.rend(); ++box) {
                    const Node& quad = **box;
                    if (localX >= quad.x && localX < quad.x + quad.width && localY >= quad.y &&
                        localY < quad.y + quad.height) {
                        return &quad;
                    }
                }
            }
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<Node>> m_layers;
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
    TightFrame tight(animated);
    double frames = 0;
    double plainFrames = 0;
    double tightFrames = 0;
    for (auto _ : state) {
        const auto plainStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plain.frame(0.016, {900, 600}));
        plainFrames += std::chrono::duration<double>(std::chrono::steady_clock::now() - plainStart).count();
        const auto tightStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(tight.frame(0.016, {900, 600}));
        tightFrames += std::chrono::duration<double>(std::chrono::steady_clock::now() - tightStart).count();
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
    state.counters["ratio_tight"] = tightFrames > 0 ? frames / tightFrames : 0;
    state.counters["tight_ns"] = 1e9 * tightFrames / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(plain.changes());
    benchmark::DoNotOptimize(tight.changes());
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
