// Drawing speed of the SDL software renderer: 1,000 sprite-sized quads a frame from one atlas.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"

using namespace engine;

namespace {

// These benchmarks draw the same kind of load along two paths on a 1024 x 614 offscreen SDL
// renderer. drawFrames() hands prepared quads straight to the renderer, with plain, premultiplied
// or rotated variants, while the scene benchmark lets the director walk a scene of sprites. Both
// take their frames from makeAtlas() and seed the random positions with 7, so that runs can be
// compared. Atlas, quads and sprites are made before the timed loops.
constexpr int ATLAS = 1024;
constexpr int FRAME = 64;  // the atlas holds 16 x 16 frames
constexpr int QUADS = 1000;

RefPtr<Texture2D> makeAtlas(bool premultiplied) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(ATLAS) * ATLAS * 4);
    for (int y = 0; y < ATLAS; ++y) {
        for (int x = 0; x < ATLAS; ++x) {
            uint8_t* p = &rgba[(static_cast<std::size_t>(y) * ATLAS + x) * 4];
            // A disc in each frame, transparent around it, so blending has work to do.
            const int dx = x % FRAME - FRAME / 2, dy = y % FRAME - FRAME / 2;
            // A frame's middle pixel has dx = dy = 0 and is opaque; its corner has dx = dy = -32,
            // a sum of 2048 against 784, and is transparent.
            const uint8_t a = dx * dx + dy * dy < 28 * 28 ? 255 : 0;
            // The casts keep the low eight bits, so the colour ramps repeat every 256 pixels.
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = a;
            // Premultiplied colour must be zero where alpha is zero, or blending would add it to
            // the background. Opaque pixels are the same in both forms, so no other scaling is
            // needed.
            if (premultiplied && a == 0) p[0] = p[1] = p[2] = 0;
        }
    }
    auto atlas = RefPtr<Texture2D>::adopt(new Texture2D());
    atlas->initWithData(std::move(rgba), ATLAS, ATLAS, premultiplied);
    return atlas;
}

// Builds the quads around random centres, turned by the given angle. Each refers to the atlas,
// which the caller keeps alive while drawing.
std::vector<Quad> makeQuads(const Texture2D* atlas, float degrees) {
    std::vector<Quad> quads;
    // A fixed seed gives each variant the same centres, so overlap and clipping at the edges don't
    // differ between them.
    std::srand(7);
    const float r = degrees * 3.14159265f / 180.f;
    for (int i = 0; i < QUADS; ++i) {
        Quad q;
        q.texture = atlas;
        // The 256 frames are taken in turn, row by row: quad 17 gets column 1, row 1, so its
        // rectangle starts at (64, 64).
        const int frame = i % 256;
        q.texRect = Rect(static_cast<float>(frame % 16 * FRAME), static_cast<float>(frame / 16 * FRAME),
                         FRAME, FRAME);
        const Vec2 centre(static_cast<float>(std::rand() % 1024), static_cast<float>(std::rand() % 614));
        const Vec2 offsets[4] = {{-32, -32}, {32, -32}, {-32, 32}, {32, 32}};
        for (int k = 0; k < 4; ++k) {
            const Vec2& d = offsets[k];
            // Each corner is rotated about the centre. At 30 degrees the offset (32, -32) becomes
            // about (43.7, -11.7); at 0 it stays as it is.
            q.corners[k] =
                centre + Vec2(d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r));
        }
        // The blend function has to match how the atlas stores its colour, otherwise alpha would
        // be applied twice.
        if (atlas->hasPremultipliedAlpha()) q.blend = BlendFunc::ALPHA_PREMULTIPLIED;
        quads.push_back(q);
    }
    return quads;
}

void drawFrames(benchmark::State& state, bool premultiplied, float degrees) {
    auto renderer = SdlOffscreenRenderer::create(1024, 614);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    renderer->setViewport(Size(1024, 614), 1.f, 1.f, Vec2());
    RefPtr<Texture2D> atlas = makeAtlas(premultiplied);
    const std::vector<Quad> quads = makeQuads(atlas.get(), degrees);
    for (auto _ : state) {
        // One iteration is a whole frame: clear, all quads, present.
        renderer->clear(Color4F(0.1f, 0.1f, 0.1f, 1.f));
        for (const Quad& q : quads)
            renderer->drawQuad(q);
        renderer->present();
    }
    // kIsRate divides the iterations by the elapsed time, so 200 frames in 4 s are reported as 50.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["quads"] = QUADS;
}

void BM_AtlasQuads(benchmark::State& state) {
    drawFrames(state, false, 0.f);
}
void BM_AtlasQuadsPremultiplied(benchmark::State& state) {
    drawFrames(state, true, 0.f);
}
void BM_AtlasQuadsRotated(benchmark::State& state) {
    drawFrames(state, false, 30.f);
}

// The same picture made the way screens make it: 1,000 sprites of frames of one atlas in a scene,
// drawn by the director's frame.
void BM_AtlasSpritesScene(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    GLView::getShared()->setFrameSize(1024, 614);
    director->setOpenGLView(GLView::getShared());
    auto renderer = SdlOffscreenRenderer::create(1024, 614);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // The director takes over the renderer, so the local pointer must not be used after this.
    director->setRenderer(std::move(renderer));
    RefPtr<Texture2D> atlas = makeAtlas(false);
    Scene* scene = Scene::create();
    // The seed is the one makeQuads() uses, with two draws per sprite as there.
    std::srand(7);
    for (int i = 0; i < QUADS; ++i) {
        const int frame = i % 256;
        SpriteFrame* sf = SpriteFrame::create(
            atlas.get(), Rect(static_cast<float>(frame % 16 * FRAME), static_cast<float>(frame / 16 * FRAME),
                              FRAME, FRAME));
        Sprite* sprite = Sprite::createWithSpriteFrame(sf);
        sprite->setPosition(Vec2(static_cast<float>(std::rand() % 1024), static_cast<float>(std::rand() % 614)));
        scene->addChild(sprite);
    }
    director->runWithScene(scene);
    // One frame runs untimed, which keeps the new scene's first-frame work out of the results.
    director->mainLoop();
    for (auto _ : state) director->mainLoop();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["sprites"] = QUADS;
    director->reset();
}

}  // namespace

// With real time the fps rate is worked out from wall-clock time instead of CPU time.
BENCHMARK(BM_AtlasSpritesScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AtlasQuads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AtlasQuadsPremultiplied)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AtlasQuadsRotated)->Unit(benchmark::kMillisecond)->UseRealTime();
