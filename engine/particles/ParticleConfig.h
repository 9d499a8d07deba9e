#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/render/Renderer.h"

namespace engine {

class PlistValue;

// How an emitter makes its particles (gravity mode), as a particle designer saves it.
//
// The property list read is a dict of these keys (numbers, <real> or <integer>):
//   maxParticles (required, at least 1; more than MAX_PARTICLES are cut to it with a log line),
//   duration (seconds, -1 = for ever; default -1),
//   particleLifespan (required, above 0) and particleLifespanVariance,
//   speed, speedVariance, angle, angleVariance (degrees, 0 = +x, 90 = up), gravityx, gravityy,
//   startColor{Red,Green,Blue,Alpha}, startColorVariance{...}, finishColor{...},
//   finishColorVariance{...} (0 to 1), startParticleSize, startParticleSizeVariance,
//   finishParticleSize (-1 = the start size), finishParticleSizeVariance (also spelled with a
//   capital F, as the designer writes it), sourcePositionVariancex, sourcePositionVariancey,
//   blendFuncSource, blendFuncDestination (GL numbers: 0 ZERO, 1 ONE, 770 SRC_ALPHA,
//   771 ONE_MINUS_SRC_ALPHA, 774 DST_COLOR, 775 ONE_MINUS_DST_COLOR; default 770 / 771),
//   textureFileName (the picture, relative to the property list), emitterType (0; radius mode is
//   refused). Missing numbers are 0 unless said otherwise; a number that is not finite refuses the
//   list; other keys are ignored, and so is textureImageData (an embedded picture is not read).
struct ParticleConfig {
    // The most particles one emitter keeps alive.
    static constexpr int MAX_PARTICLES = 10000;
    static constexpr float FOREVER = -1.f;
    static constexpr float SAME_AS_START = -1.f;

    int maxParticles = 0;
    float duration = FOREVER;
    float lifespan = 0.f;
    float lifespanVariance = 0.f;
    float speed = 0.f;
    float speedVariance = 0.f;
    float angle = 0.f;
    float angleVariance = 0.f;
    Vec2 gravity;
    Color4F startColor{0.f, 0.f, 0.f, 0.f};
    Color4F startColorVariance{0.f, 0.f, 0.f, 0.f};
    Color4F finishColor{0.f, 0.f, 0.f, 0.f};
    Color4F finishColorVariance{0.f, 0.f, 0.f, 0.f};
    float startSize = 0.f;
    float startSizeVariance = 0.f;
    float finishSize = SAME_AS_START;
    float finishSizeVariance = 0.f;
    Vec2 sourcePositionVariance;
    BlendFunc blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    std::string textureFileName;

    // Particles per second: as many as fit in one lifespan.
    float emissionRate() const { return lifespan > 0.f ? static_cast<float>(maxParticles) / lifespan : 0.f; }

    // False, with the reason in `error`, when the dict is not a usable gravity-mode emitter.
    static bool fromPlist(const PlistValue& dict, ParticleConfig& out, std::string& error);
};

}  // namespace engine
