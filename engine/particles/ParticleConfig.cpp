#include "engine/particles/ParticleConfig.h"

#include "engine/files/PropertyList.h"

namespace engine {

namespace {
float number(const PlistValue& dict, const char* key, float fallback = 0.f) {
    const PlistValue* value = dict.get(key);
    return value ? static_cast<float>(value->toNumber(fallback)) : fallback;
}

Color4F color(const PlistValue& dict, const std::string& prefix) {
    return Color4F(number(dict, (prefix + "Red").c_str()), number(dict, (prefix + "Green").c_str()),
                   number(dict, (prefix + "Blue").c_str()), number(dict, (prefix + "Alpha").c_str()));
}

bool blendFactor(const PlistValue& dict, const char* key, BlendFactor& out, std::string& error) {
    const PlistValue* value = dict.get(key);
    if (!value) return true;
    const double code = value->toNumber(-1.0);
    switch (static_cast<int>(code)) {
        case 0:
            out = BlendFactor::ZERO;
            return true;
        case 1:
            out = BlendFactor::ONE;
            return true;
        case 770:
            out = BlendFactor::SRC_ALPHA;
            return true;
        case 771:
            out = BlendFactor::ONE_MINUS_SRC_ALPHA;
            return true;
        case 774:
            out = BlendFactor::DST_COLOR;
            return true;
        case 775:
            out = BlendFactor::ONE_MINUS_DST_COLOR;
            return true;
        default:
            error = std::string("unsupported blend factor ") + value->text() + " in " + key;
            return false;
    }
}
}  // namespace

bool ParticleConfig::fromPlist(const PlistValue& dict, ParticleConfig& out, std::string& error) {
    if (!dict.isDict()) {
        error = "the root is not a dictionary";
        return false;
    }
    ParticleConfig config;
    const PlistValue* max = dict.get("maxParticles");
    config.maxParticles = max ? static_cast<int>(max->toNumber(0.0)) : 0;
    if (config.maxParticles < 1) {
        error = "maxParticles is missing or below 1";
        return false;
    }
    if (static_cast<int>(number(dict, "emitterType")) != 0) {
        error = "only gravity emitters (emitterType 0) are supported";
        return false;
    }
    config.lifespan = number(dict, "particleLifespan");
    if (!(config.lifespan > 0.f)) {
        error = "particleLifespan is missing or not above 0";
        return false;
    }
    config.duration = number(dict, "duration", FOREVER);
    config.lifespanVariance = number(dict, "particleLifespanVariance");
    config.speed = number(dict, "speed");
    config.speedVariance = number(dict, "speedVariance");
    config.angle = number(dict, "angle");
    config.angleVariance = number(dict, "angleVariance");
    config.gravity = Vec2(number(dict, "gravityx"), number(dict, "gravityy"));
    config.startColor = color(dict, "startColor");
    config.startColorVariance = color(dict, "startColorVariance");
    config.finishColor = color(dict, "finishColor");
    config.finishColorVariance = color(dict, "finishColorVariance");
    config.startSize = number(dict, "startParticleSize");
    config.startSizeVariance = number(dict, "startParticleSizeVariance");
    config.finishSize = number(dict, "finishParticleSize", SAME_AS_START);
    config.finishSizeVariance = dict.get("finishParticleSizeVariance")
                                    ? number(dict, "finishParticleSizeVariance")
                                    : number(dict, "FinishParticleSizeVariance");
    config.sourcePositionVariance =
        Vec2(number(dict, "sourcePositionVariancex"), number(dict, "sourcePositionVariancey"));
    if (!blendFactor(dict, "blendFuncSource", config.blend.src, error) ||
        !blendFactor(dict, "blendFuncDestination", config.blend.dst, error))
        return false;
    if (const PlistValue* texture = dict.get("textureFileName")) config.textureFileName = texture->text();
    out = config;
    return true;
}

}  // namespace engine
