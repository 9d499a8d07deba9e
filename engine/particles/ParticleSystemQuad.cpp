#include "engine/particles/ParticleSystemQuad.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plist) {
    return createWith<ParticleSystemQuad>([&](ParticleSystemQuad& p) { return p.initWithFile(plist); });
}

ParticleSystemQuad* ParticleSystemQuad::create(const ParticleConfig& config, Texture2D* texture) {
    return createWith<ParticleSystemQuad>(
        [&](ParticleSystemQuad& p) { return p.initWithConfig(config, texture); });
}

void ParticleSystemQuad::draw(Renderer& renderer, const AffineTransform& transform) {
    Texture2D* texture = getTexture();
    if (!texture || getParticles().empty()) return;
    // Particles live in the parent's space where the emitter stood at their birth: map a point of
    // the emitter's space to the parent, shift it by how far the emitter has moved since, then to the world.
    const AffineTransform& local = nodeToParentTransform();
    if (local.a * local.d - local.b * local.c == 0.f) return;  // scaled to nothing
    const AffineTransform parentToWorld = transform.concat(local.inverse());

    Quad quad;
    quad.texture = texture;
    quad.texRect = Rect(Vec2(), texture->getContentSize());
    quad.blend = getBlendFunc();
    for (const Particle& p : getParticles()) {
        const Vec2 shift = p.origin - getPosition();
        const float half = p.size * 0.5f;
        const Vec2 corners[4] = {{p.position.x - half, p.position.y - half},
                                 {p.position.x + half, p.position.y - half},
                                 {p.position.x - half, p.position.y + half},
                                 {p.position.x + half, p.position.y + half}};
        for (int i = 0; i < 4; ++i)
            quad.corners[i] = parentToWorld.apply(local.apply(corners[i]) + shift);
        quad.color = Color4B(toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a));
        renderer.drawQuad(quad);
    }
}

}  // namespace engine
