// One frame of 400 sprites and 20 labels drawn by the software renderer through the engine's
// pipeline, against blitting the same textures with bare SDL calls in the same run (target: at most
// 1.5x the bare calls); and a 200-character label laid out once and reused, against laying it out
// every frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kW = 1280, kH = 720, kSprites = 400, kLabels = 20;

// A clear 48 x 48 square with an opaque disc around (24, 24). The test is strict: (24, 3) lies 21
// away, 441 < 484, and is coloured; (24, 2) lies 22 away and stays clear.
std::shared_ptr<Engine::Texture> Disc(uint8_t r, uint8_t g, uint8_t b) {
    Engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, 0);
    // Indexing by y * 48 + x relies on rows without padding: 48 pixels of 4 bytes, 192 bytes a
    // row.
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if ((x - 24) * (x - 24) + (y - 24) * (y - 24) < 22 * 22)
                px[y * 48 + x] = SDL_MapRGBA(s->format, r, g, b, 255);
    return Engine::Texture::FromSurface(std::move(s), "disc");
}

// The number makes each label's text different, so no label can share another's cached layout.
std::string Label(int i) {
    return "第 " + std::to_string(i) + " 关 · Level " + std::to_string(i);
}

// The scene both sides draw: sprites on a 20 x 20 grid in front of a camera, labels on an overlay.
struct Scene {
    // Declared first, so it is built before the device and textures and destroyed after them.
    Engine::Runtime runtime;
    std::unique_ptr<Engine::SdlRenderDevice> device = Engine::SdlRenderDevice::Offscreen(kW, kH);
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    Scene() {
        Engine::Log::SetEchoToStderr(false);
        Engine::Screen::SetResolution(kW, kH);
        // The colours stay within a byte: the last disc, i = 5, is (200, 105, 128).
        for (int i = 0; i < 6; ++i)
            textures.push_back(Disc(40 * i, 255 - 30 * i, 128));
        auto* cam = Engine::GameObject::Create("cam")->AddComponent<Engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        // Half the view is 3.6 units high, so 720 pixels cover 7.2 units: 100 pixels per unit, the
        // factor Bare uses to place its rectangles.
        cam->SetOrthographicSize(3.6f);
        for (int i = 0; i < kSprites; ++i) {
            auto* go = Engine::GameObject::Create("s");
            // Centres run from (-6.2, -3.4) for sprite 0 to (5.96, 3.44) for sprite 399, inside
            // the view's half size of 6.4 by 3.6.
            go->transform()->SetPosition({-6.2f + (i % 20) * 0.64f, -3.4f + (i / 20) * 0.36f, 0});
            auto* r = go->AddComponent<Engine::SpriteRenderer>();
            r->SetSprite(Engine::Sprite::Create(textures[i % textures.size()]));
            // Orders cycle by 3 and textures by 6, so neighbours differ in both and each order
            // holds two textures: order 0 gets textures 0 and 3. The pipeline has to sort them,
            // while Bare draws in index order.
            r->SetSortingOrder(i % 3);
        }
        auto* canvas = Engine::UI::CreateUIObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        for (int i = 0; i < kLabels; ++i) {
            auto* go = Engine::UI::CreateUIObject("label", canvas);
            // Anchored to the top left corner with y pointing up, hence the negative offsets.
            // Label 5 is in column 1, row 1, at (330, -160); Bare draws it at (330, 160). A change
            // to this grid must be made in both places.
            static_cast<Engine::UI::RectTransform*>(go->transform())
                ->Set({0, 1}, {0, 1}, {0, 1}, {20.0f + (i % 4) * 310, -20.0f - (i / 4) * 140}, {300, 40});
            auto* t = go->AddComponent<Engine::UI::Text>();
            t->SetText(Label(i));
            t->SetFontSize(24);
        }
        // The callback captures this, so the scene must not be moved while its runtime can still
        // step.
        runtime.SetRenderCallback([this] { Engine::RenderPipeline::Render(*device); });
        runtime.StepFrames(2); // layouts and uploads happen once
    }
};

// The same picture drawn with plain SDL calls. It borrows the scene's renderer but owns the
// textures it creates there, so it must be destroyed before the scene; the benchmarks ensure this
// by declaring it second.
struct Bare {
    SDL_Renderer* renderer;
    std::vector<SDL_Texture*> sprites, labels;
    std::vector<SDL_FRect> spriteRects;
    std::vector<SDL_Rect> labelRects;
    explicit Bare(Scene& scene) : renderer(scene.device->Native()) {
        for (auto& t : scene.textures)
            sprites.push_back(SDL_CreateTextureFromSurface(renderer, t->Surface()));
        for (int i = 0; i < kSprites; ++i) {
            // World to pixels: 100 pixels per unit from the screen's centre, with y flipped.
            // Sprite 0 has its centre at (640 - 620, 360 + 340) = (20, 700), so its rectangle
            // starts at (-4, 676).
            float cx = kW / 2 + (-6.2f + (i % 20) * 0.64f) * 100,
                  cy = kH / 2 - (-3.4f + (i / 20) * 0.36f) * 100;
            spriteRects.push_back({std::round(cx - 24), std::round(cy - 24), 48, 48});
        }
        for (int i = 0; i < kLabels; ++i) {
            Engine::TextSettings s;
            s.text = Label(i);
            s.fontSize = 24;
            s.extents = {300, 40};
            // The engine lays out the text here, once, so both sides show the same glyphs and only
            // the drawing is compared. SDL copies the surface's pixels, so the block need not
            // outlive this turn of the loop.
            auto block = Engine::TextLayout::Build(s, true);
            labels.push_back(SDL_CreateTextureFromSurface(renderer, block->texture->Surface()));
            labelRects.push_back(
                {20 + (i % 4) * 310, 20 + (i / 4) * 140, block->texture->Width(), block->texture->Height()});
        }
    }
    ~Bare() {
        for (auto* t : sprites)
            SDL_DestroyTexture(t);
        for (auto* t : labels)
            SDL_DestroyTexture(t);
    }
    // Sprites go first so that the labels land on top, as the overlay canvas does in the scene.
    void Frame() {
        SDL_SetRenderDrawColor(renderer, 25, 42, 74, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i)
            SDL_RenderCopyF(renderer, sprites[i % sprites.size()], nullptr, &spriteRects[i]);
        for (int i = 0; i < kLabels; ++i)
            SDL_RenderCopy(renderer, labels[i], nullptr, &labelRects[i]);
    }
};

// Mean wall time of one call over the given number of frames, which must be above zero because it
// is the divisor.
template <class F> double SecondsPerFrame(F&& frame, int frames) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / frames;
}

void BM_BareSdlFrame(benchmark::State& state) {
    // The whole scene is built only for its renderer and disc textures; the timed loop never runs
    // the engine's pipeline.
    Scene scene;
    Bare bare(scene);
    for (auto _ : state)
        bare.Frame();
    state.SetItemsProcessed(state.iterations() * (kSprites + kLabels));
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMicrosecond);

void BM_PipelineFrame(benchmark::State& state) {
    Scene scene;
    // Not used by the timed loop; it is here for the ratio taken after it.
    Bare bare(scene);
    for (auto _ : state)
        Engine::RenderPipeline::Render(*scene.device);
    state.SetItemsProcessed(state.iterations() * (kSprites + kLabels));
    // Both measured back to back here as well, so the ratio does not depend on machine load between runs.
    double pipeline = SecondsPerFrame([&] { Engine::RenderPipeline::Render(*scene.device); }, 60);
    double sdl = SecondsPerFrame([&] { bare.Frame(); }, 60);
    // A value of 1.5 means a pipeline frame took one and a half times as long as a bare one.
    state.counters["x_bare"] = pipeline / sdl;
    state.counters["draws"] = scene.device->Stats().drawCalls;
}
BENCHMARK(BM_PipelineFrame)->Unit(benchmark::kMicrosecond);

Engine::TextSettings LongLabel() {
    Engine::TextSettings s;
    while (s.text.size() < 200)
        s.text += "灯笼照亮 lanterns light ";
    s.text.resize(200);
    s.fontSize = 24;
    s.extents = {600, 400};
    return s;
}

void BM_Label200Cached(benchmark::State& state) {
    Engine::TextSettings s = LongLabel();
    // Fills the cache before the count is read, so "layouts" shows only the layouts made inside
    // the loop: 0 when every Build was answered from the cache.
    Engine::TextLayout::Build(s, true);
    const int before = Engine::TextLayout::LayoutCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::TextLayout::Build(s, true));
    state.counters["layouts"] = Engine::TextLayout::LayoutCount() - before;
}
BENCHMARK(BM_Label200Cached);

void BM_Label200EveryFrame(benchmark::State& state) {
    Engine::TextSettings s = LongLabel();
    for (auto _ : state) {
        // Emptying the cache forces a full layout in the Build below; the clearing itself is part
        // of the measured time.
        Engine::TextLayout::ClearCache();
        benchmark::DoNotOptimize(Engine::TextLayout::Build(s, true));
    }
}
BENCHMARK(BM_Label200EveryFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
