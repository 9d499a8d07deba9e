// Particle-designer property lists: the emitter read from the list, run for a while and drawn.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/files/PropertyList.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/textures/Texture2D.h"

namespace {

engine::Texture2D* particlePicture() {
    static engine::Texture2D* s_texture = [] {
        auto* texture = new engine::Texture2D();
        texture->initWithData(std::vector<uint8_t>(8 * 8 * 4, 0xC0), 8, 8, false);
        return texture;
    }();
    return s_texture;
}

// A small picture in memory: the SDL renderer's own arithmetic on what the particles give it.
engine::SdlOffscreenRenderer* pixels() {
    static engine::SdlOffscreenRenderer* s_renderer = engine::SdlOffscreenRenderer::create(32, 32).release();
    return s_renderer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (fuzz_support::quietLogs(), true);
    (void)s_ready;
    const std::string text(reinterpret_cast<const char*>(data), size);

    engine::PlistValue root;
    std::string error;
    engine::ParticleConfig config;
    if (!engine::PlistParser::parse(text, root, error) ||
        !engine::ParticleConfig::fromPlist(root, config, error))
        return 0;
    engine::RefPtr<engine::ParticleSystemQuad> system(
        engine::ParticleSystemQuad::create(config, particlePicture()));
    if (!system) return 0;
    system->setRandomSeed(7);
    system->setPosition(engine::Vec2(16.f, 16.f));
    engine::NullRenderer nothing;
    // Frames of the usual length, then a long stall (a pause, a slow device), then more frames.
    for (float dt : {1.f / 60.f, 1.f / 60.f, 1.f / 60.f, 5.f, 1.f / 60.f, 0.f, 1.f / 30.f}) {
        system->update(dt);
        system->visit(nothing, engine::AffineTransform::IDENTITY);
    }
    if (engine::SdlOffscreenRenderer* renderer = pixels()) {
        renderer->clear(engine::Color4F(0.f, 0.f, 0.f, 1.f));
        system->visit(*renderer, engine::AffineTransform::IDENTITY);
        renderer->present();
    }
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
