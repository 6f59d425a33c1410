// One frame of a 960 x 640 screen built from a layout of about 1,000 objects (ten windows of
// images, scale-9 panels, clips and text fields, as a busy city screen holds), drawn off screen
// in software, next to clearing the same canvas, the least a frame costs ("ratio_clear"). And the
// frames of a full fight drawn from the pictures of content/, each drawn by its changes next to
// the same frame drawn whole: "ratio" is the first over the second, "drawn_share" the share of the
// screen drawn again on average (the battlefield shakes with every hit, the whole ground moving).
#include "fight/FightScene.h"
#include "platform/anim/Juggler.h"
#include "platform/render/FrameDamage.h"
#include "platform/layout/LayoutLibrary.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/render/TtfTextMeasurer.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWindows = 10;
constexpr int kIconsPerWindow = 80;
constexpr int kTextsPerWindow = 12;
constexpr int kPanelsPerWindow = 4;
constexpr int kClipsPerWindow = 3;

// A 32 x 32 square of one colour (0xAARRGGBB), encoded as a PNG in memory.
std::vector<std::uint8_t> squarePng(Uint32 colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, colour);
    std::vector<std::uint8_t> bytes(32 * 32 * 4 + 1024);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(surface, stream, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return bytes;
}

std::string windowSymbol() {
    static const char* textures[] = {"red", "green", "blue", "mist"};
    std::string children;
    const auto add = [&children](const std::string& element) {
        children += (children.empty() ? "" : ",") + element;
    };
    for (int p = 0; p < kPanelsPerWindow; ++p) {
        add(R"({"symbol": "s9_panel", "x": )" + std::to_string(p * 60) +
            R"(, "y": 10, "width": 200, "height": 120})");
    }
    for (int i = 0; i < kIconsPerWindow; ++i) {
        add(R"({"kind": "image", "texture": ")" + std::string(textures[i % 4]) + R"(", "x": )" +
            std::to_string((i % 20) * 40) + R"(, "y": )" + std::to_string((i / 20) * 36) +
            R"(, "alpha": 0.9})");
    }
    for (int t = 0; t < kTextsPerWindow; ++t) {
        add(R"({"kind": "text", "x": )" + std::to_string((t % 4) * 200) + R"(, "y": )" +
            std::to_string(150 + (t / 4) * 30) +
            R"(, "width": 190, "height": 28, "size": 18, "colour": "#FFFFFF", "text": "Level )" +
            std::to_string(t) + R"( 等级"})");
    }
    for (int c = 0; c < kClipsPerWindow; ++c) {
        add(R"({"symbol": "mc_lamp", "x": )" + std::to_string(c * 50) + R"(, "y": 250})");
    }
    return R"("spr_window": {"kind": "sprite", "children": [)" + children + "]}";
}

std::string layoutDocument() {
    return R"({"name": "bench", "symbols": {
        "s9_panel": {"kind": "scale9", "texture": "blue", "grid": [8, 8, 16, 16]},
        "mc_lamp": {"kind": "movieclip", "parts": [{"kind": "image", "texture": "red"}, {"kind": "image", "texture": "green"}],
                    "frames": [{"placements": [{"part": 0}]}, {"placements": [{"part": 1}]}]},
        )" +
           windowSymbol() + "}}";
}

struct Scene {
    std::shared_ptr<platform::SdlTextureFactory> pictures = std::make_shared<platform::SdlTextureFactory>();
    std::shared_ptr<platform::FontLibrary> fonts = std::make_shared<platform::FontLibrary>();
    std::shared_ptr<platform::TQAssetManager> store = std::make_shared<platform::TQAssetManager>(pictures);
    platform::Juggler juggler;
    platform::OffscreenCanvas canvas{960, 640, pictures, fonts};
    std::shared_ptr<platform::Sprite> screen = std::make_shared<platform::Sprite>();
    int nodes = 1;

    Scene() {
        platform::TextField::setMeasurer(std::make_shared<platform::TtfTextMeasurer>(fonts));
        store->addTexture("red", squarePng(0xFFFF0000));
        store->addTexture("green", squarePng(0xFF00FF00));
        store->addTexture("blue", squarePng(0xFF0000FF));
        store->addTexture("mist", squarePng(0x80FFFFFF));
        const std::string document = layoutDocument();
        platform::LayoutLibrary layout(std::vector<std::uint8_t>(document.begin(), document.end()), store,
                                       juggler);
        for (int w = 0; w < kWindows; ++w) {
            auto window = layout.createSprite("spr_window");
            window->setPosition(w * 8.0, w * 30.0);
            screen->addQuiackChild(window);
            nodes += 1 + countBelow(*window);
        }
    }
    ~Scene() { platform::TextField::setMeasurer(nullptr); }

    static int countBelow(const platform::DisplayObject& object) {
        int count = 0;
        if (const auto* container = object.asContainer()) {
            for (const auto& child : container->children()) {
                count += 1 + countBelow(*child);
            }
        }
        return count;
    }
};

void BM_ClearCanvas(benchmark::State& state) {
    Scene scene;
    const platform::Sprite empty;
    for (auto _ : state) {
        scene.canvas.render(empty, 0x102030);
        benchmark::DoNotOptimize(scene.canvas.pixel(0, 0));
    }
}
BENCHMARK(BM_ClearCanvas)->Unit(benchmark::kMillisecond);

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each round the frame (timed), then the canvas cleared: "ratio_clear" is the first over the second.
void BM_RenderLayoutFrame(benchmark::State& state) {
    Scene scene;
    const platform::Sprite empty;
    double frames = 0;
    double clearing = 0;
    for (auto _ : state) {
        const double seconds = secondsOf([&] { scene.canvas.render(*scene.screen, 0x102030); });
        benchmark::DoNotOptimize(scene.canvas.pixel(480, 320));
        clearing += secondsOf([&] { scene.canvas.render(empty, 0x102030); });
        frames += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["nodes"] = scene.nodes;
    state.counters["ratio_clear"] = clearing > 0 ? frames / clearing : 0;
}
BENCHMARK(BM_RenderLayoutFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each round a fight frame, then its drawing by changes on one canvas (timed) and whole on another.
void BM_FightFrameDrawnByItsChanges(benchmark::State& state) {
    const auto pictures = std::make_shared<platform::SdlTextureFactory>();
    const auto fonts = std::make_shared<platform::FontLibrary>();
    platform::TextField::setMeasurer(std::make_shared<platform::TtfTextMeasurer>(fonts));
    benchfight::FightScene fight(pictures);
    platform::OffscreenCanvas changes(960, 640, pictures, fonts);
    platform::OffscreenCanvas whole(960, 640, pictures, fonts);
    const platform::DisplayRenderer::Layer layer{&fight.stage(), platform::Matrix{}};
    double byChanges = 0;
    double drawnWhole = 0;
    platform::FrameDamage probe(960, 640);
    double drawnAgain = 0;
    for (auto _ : state) {
        fight.frame();
        for (const SDL_Rect& area : probe.update(std::span(&layer, 1), 0)) {
            drawnAgain += static_cast<double>(area.w) * area.h;
        }
        const double seconds = secondsOf([&] { changes.renderChanges(std::span(&layer, 1)); });
        drawnWhole += secondsOf([&] { whole.render(std::span(&layer, 1)); });
        byChanges += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = drawnWhole > 0 ? byChanges / drawnWhole : 0;
    state.counters["drawn_share"] = drawnAgain / static_cast<double>(state.iterations()) / (960.0 * 640.0);
    state.counters["whole_ms"] = 1e3 * drawnWhole / static_cast<double>(state.iterations());
    platform::TextField::setMeasurer(nullptr);
}
BENCHMARK(BM_FightFrameDrawnByItsChanges)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(900);

} // namespace
