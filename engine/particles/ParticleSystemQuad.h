#pragma once

#include <string>

#include "engine/particles/ParticleSystem.h"

namespace engine {

// Draws each particle as a square of its size, centred on it, showing the whole texture in the
// particle's colour with the system's blend function, oldest particles first (the order after a
// death is not kept). Nothing is drawn without a texture.
class ParticleSystemQuad : public ParticleSystem {
public:
    // Null (with a log line) when the list or its picture cannot be used.
    static ParticleSystemQuad* create(const std::string& plist);
    static ParticleSystemQuad* create(const ParticleConfig& config, Texture2D* texture);

    void draw(Renderer& renderer, const AffineTransform& transform) override;
};

}  // namespace engine
