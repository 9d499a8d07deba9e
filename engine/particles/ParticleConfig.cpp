/*
 * Turns a property list into a particle configuration, or fails with a message. fromPlist fills a
 * local configuration and copies it to the caller's only after the last check, so a failure leaves
 * that one untouched. Unusable required values stop it at once, while the other numbers pass
 * through a NumberReader whose error is looked at after they have all been read.
 */
#include "engine/particles/ParticleConfig.h"

#include <cfloat>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"

namespace engine {

namespace {
// Reads the numbers of one list; the first one that is not finite (a "nan" or "inf", or beyond
// what a float holds) is kept as the error.
class NumberReader {
public:
    explicit NumberReader(const PlistValue& dict) : m_dict(dict) {}

    // A missing key gives the fallback without an error. A non-finite value also gives the
    // fallback but records the key, so the caller can read on and check error() once at the end.
    float number(const char* key, float fallback = 0.f) {
        const PlistValue* value = m_dict.get(key);
        if (!value) return fallback;
        const double v = value->toNumber(fallback);
        // Written as a negated comparison so that NaN, for which any such comparison is false, is
        // caught as well. The test is made on the double, before the cast: 1e39 is a valid double
        // but too large for a float.
        if (!(std::fabs(v) <= static_cast<double>(FLT_MAX))) {
            if (m_error.empty()) m_error = std::string(key) + " is not a finite number: " + value->text();
            return fallback;
        }
        return static_cast<float>(v);
    }
    // Appends the component names to the prefix, so "startColor" reads "startColorRed" and so on.
    // A missing component, alpha included, is 0.
    Color4F color(const std::string& prefix) {
        return Color4F(number((prefix + "Red").c_str()), number((prefix + "Green").c_str()),
                       number((prefix + "Blue").c_str()), number((prefix + "Alpha").c_str()));
    }
    const std::string& error() const { return m_error; }

private:
    // A reference, so the list must outlive the reader.
    const PlistValue& m_dict;
    std::string m_error;
};

// A missing key succeeds and leaves `out` at the value it had; only a present but unknown code
// fails.
bool blendFactor(const PlistValue& dict, const char* key, BlendFactor& out, std::string& error) {
    const PlistValue* value = dict.get(key);
    if (!value) return true;
    // Compared as the number it is: a code far out of range must not be cast to an int.
    const double code = value->toNumber(-1.0);
    const struct {
        double code;
        BlendFactor factor;
    } known[] = {
        {0, BlendFactor::ZERO},        {1, BlendFactor::ONE},
        {770, BlendFactor::SRC_ALPHA}, {771, BlendFactor::ONE_MINUS_SRC_ALPHA},
        {774, BlendFactor::DST_COLOR}, {775, BlendFactor::ONE_MINUS_DST_COLOR},
    };
    for (const auto& k : known) {
        // The fraction is dropped before comparing, so 770.5 matches 770. NaN and the fallback of
        // -1 match no entry.
        if (std::trunc(code) == k.code) {
            out = k.factor;
            return true;
        }
    }
    error = std::string("unsupported blend factor ") + value->text() + " in " + key;
    return false;
}
}  // namespace

bool ParticleConfig::fromPlist(const PlistValue& dict, ParticleConfig& out, std::string& error) {
    if (!dict.isDict()) {
        error = "the root is not a dictionary";
        return false;
    }
    ParticleConfig config;
    NumberReader read(dict);
    const PlistValue* max = dict.get("maxParticles");
    const double maxParticles = max ? std::trunc(max->toNumber(0.0)) : 0.0;
    // Dropping the fraction first means 0.9 is refused and 1.5 becomes 1. The negated test refuses
    // NaN too.
    if (!(maxParticles >= 1.0)) {
        error = "maxParticles is missing or below 1";
        return false;
    }
    // Compared as a double, so a huge or infinite count is capped here and never reaches the cast
    // to int below.
    if (maxParticles > MAX_PARTICLES) {
        log("ParticleConfig", "maxParticles %s is more than %d; %d are used", max->text().c_str(),
            MAX_PARTICLES, MAX_PARTICLES);
        config.maxParticles = MAX_PARTICLES;
    } else {
        config.maxParticles = static_cast<int>(maxParticles);
    }
    // A missing type is accepted as a gravity emitter.
    if (const PlistValue* type = dict.get("emitterType"); type && std::trunc(type->toNumber(0.0)) != 0.0) {
        error = "only gravity emitters (emitterType 0) are supported";
        return false;
    }
    config.lifespan = read.number("particleLifespan");
    // A lifespan that is not finite reads as the fallback 0 and is refused here too.
    if (!(config.lifespan > 0.f)) {
        error = "particleLifespan is missing or not above 0";
        return false;
    }
    // Most missing numbers become 0; duration and finishParticleSize instead fall back to special
    // values of their own.
    config.duration = read.number("duration", FOREVER);
    config.lifespanVariance = read.number("particleLifespanVariance");
    config.speed = read.number("speed");
    config.speedVariance = read.number("speedVariance");
    config.angle = read.number("angle");
    config.angleVariance = read.number("angleVariance");
    config.gravity = Vec2(read.number("gravityx"), read.number("gravityy"));
    config.startColor = read.color("startColor");
    config.startColorVariance = read.color("startColorVariance");
    config.finishColor = read.color("finishColor");
    config.finishColorVariance = read.color("finishColorVariance");
    config.startSize = read.number("startParticleSize");
    config.startSizeVariance = read.number("startParticleSizeVariance");
    config.finishSize = read.number("finishParticleSize", SAME_AS_START);
    // The key is accepted with a small or a capital first letter; the small one wins when both are
    // present.
    config.finishSizeVariance = dict.get("finishParticleSizeVariance")
                                    ? read.number("finishParticleSizeVariance")
                                    : read.number("FinishParticleSizeVariance");
    config.sourcePositionVariance =
        Vec2(read.number("sourcePositionVariancex"), read.number("sourcePositionVariancey"));
    // Has to come after the last read.number call, or a bad value read later would pass unnoticed
    // as its fallback.
    if (!read.error().empty()) {
        error = read.error();
        return false;
    }
    // Stops at the first bad factor, so the message is about the source when both are unsupported.
    if (!blendFactor(dict, "blendFuncSource", config.blend.src, error) ||
        !blendFactor(dict, "blendFuncDestination", config.blend.dst, error))
        return false;
    if (const PlistValue* texture = dict.get("textureFileName")) config.textureFileName = texture->text();
    out = config;
    return true;
}

}  // namespace engine
