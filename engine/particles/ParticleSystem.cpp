/*
 * Runs an emitter's simulation. initWithFile turns a property list into a config and a texture,
 * and initWithConfig stores both and puts the run at its start. Between onEnter and onExit the
 * scheduled update first ages and moves the living particles, then lets emitParticle add new ones.
 * m_emitCounter holds the seconds saved up toward the next birth, and m_active gates emission
 * only, so particles keep moving after a stop.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/textures/TextureCache.h"

namespace engine {

namespace {
constexpr const char* TAG = "ParticleSystem";
constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.f;

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Gives every channel its own draw and cuts the sum to 0 to 1: base 0.9 with variance 0.3 and a
// draw of 0.5 makes 1.05, stored as 1. The draws are separate statements because C++ leaves the
// evaluation order of function arguments open.
Color4F varied(const Color4F& base, const Color4F& variance, Random& random) {
    // Drawn in the order r, g, b, a.
    const float r = clamp01(base.r + variance.r * random.nextSigned());
    const float g = clamp01(base.g + variance.g * random.nextSigned());
    const float b = clamp01(base.b + variance.b * random.nextSigned());
    const float a = clamp01(base.a + variance.a * random.nextSigned());
    return Color4F(r, g, b, a);
}

// Keeps the slash so a file name can be appended directly: "fx/fire.plist" gives "fx/", and a bare
// "fire.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

bool ParticleSystem::initWithFile(const std::string& plist) {
    PlistValue root;
    std::string error;
    ParticleConfig config;
    // The config is read only after parsing has succeeded; whichever step fails leaves its reason
    // in `error` for the log line.
    if (!PlistParser::parseFile(plist, root, error) || !ParticleConfig::fromPlist(root, config, error)) {
        log(TAG, "particle list %s: %s", plist.c_str(), error.c_str());
        return false;
    }
    if (config.textureFileName.empty()) {
        log(TAG, "particle list %s: names no picture (textureFileName)", plist.c_str());
        return false;
    }
    const std::string picture = config.textureFileName.front() == '/'
                                    ? config.textureFileName
                                    : folderOf(plist) + config.textureFileName;
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    if (!texture) {
        log(TAG, "particle list %s: cannot load its picture %s", plist.c_str(), picture.c_str());
        return false;
    }
    return initWithConfig(config, texture);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture2D* texture) {
    if (!Node::init() || config.maxParticles < 1) return false;
    m_config = config;
    m_config.maxParticles = std::min(config.maxParticles, ParticleConfig::MAX_PARTICLES);
    m_texture.reset(texture);
    m_particles.clear();
    // update emits only while the count is below this maximum, so push_back stays within the
    // reserved room.
    m_particles.reserve(static_cast<std::size_t>(m_config.maxParticles));
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
    m_active = true;
    return true;
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_emitCounter = 0.f;
}

// The random stream is not reseeded, so a restarted run goes on with new draws instead of
// repeating the last one.
void ParticleSystem::resetSystem() {
    m_particles.clear();
    m_active = true;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    // The index advances only past survivors: when A dies in [A, B, C], C moves to slot 0 and must
    // still be aged in this same pass.
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            // The last one takes the dead one's place.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        // Velocity changes first, so gravity already acts on this step's move: from rest, gravity
        // -100 and dt 0.1 give velocity -10 and a move of -1.
        p.velocity += m_config.gravity * dt;
        p.position += p.velocity * dt;
        p.color = Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                          p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        ++i;
    }

    if (m_active) {
        m_elapsed += dt;
        // The update that passes the duration emits nothing more.
        if (m_config.duration != ParticleConfig::FOREVER && m_elapsed > m_config.duration) {
            stopSystem();
        } else if (const float rate = m_config.emissionRate(); rate > 0.f) {
            // With 100 particles and a lifespan of 2 the rate is 50 and the interval 0.02; a dt of
            // 0.05 gives two births and carries 0.01 over.
            const float interval = 1.f / rate;
            const auto max = static_cast<std::size_t>(m_config.maxParticles);
            m_emitCounter += dt;
            std::size_t emitted = 0;
            while (m_particles.size() < max && m_emitCounter >= interval &&
                   emitted < MAX_EMITTED_PER_UPDATE) {
                emitParticle();
                m_emitCounter -= interval;
                ++emitted;
            }
            // A particle due while full waits for the next free place, and what is due past the
            // cap of one update is dropped: no burst follows either.
            if (m_particles.size() >= max || emitted == MAX_EMITTED_PER_UPDATE)
                m_emitCounter = std::min(m_emitCounter, interval);
        }
    }

    if (!m_active && m_particles.empty() && m_autoRemoveOnFinish) {
        unscheduleUpdate();
        // Removal comes last, so no member is used after the parent has let go of the system.
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::emitParticle() {
    const ParticleConfig& c = m_config;
    Random& random = m_random;
    Particle p;
    // The draw order of the random numbers is part of what a seed repeats.
    p.timeToLive = std::max(0.f, c.lifespan + c.lifespanVariance * random.nextSigned());
    p.lifetime = p.timeToLive;
    p.position.x = c.sourcePositionVariance.x * random.nextSigned();
    p.position.y = c.sourcePositionVariance.y * random.nextSigned();
    p.origin = getPosition();
    const Color4F start = varied(c.startColor, c.startColorVariance, random);
    const Color4F finish = varied(c.finishColor, c.finishColorVariance, random);
    const float startSize = std::max(0.f, c.startSize + c.startSizeVariance * random.nextSigned());
    float finishSize = startSize;
    // With the same-as-start marker the finish variance is ignored and no number is drawn, which
    // shifts the later draws of the stream.
    if (c.finishSize != ParticleConfig::SAME_AS_START)
        finishSize = std::max(0.f, c.finishSize + c.finishSizeVariance * random.nextSigned());
    const float angle = (c.angle + c.angleVariance * random.nextSigned()) * DEGREES_TO_RADIANS;
    const float speed = c.speed + c.speedVariance * random.nextSigned();
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;

    p.color = start;
    p.size = startSize;
    // A lifetime cut to 0 has no rate of change and would divide by zero. Otherwise the
    // differences are spread over the lifetime: size 10 to 4 in 2 seconds is -3 per second.
    if (p.timeToLive > 0.f) {
        const float k = 1.f / p.timeToLive;
        p.deltaColor = Color4F((finish.r - start.r) * k, (finish.g - start.g) * k, (finish.b - start.b) * k,
                               (finish.a - start.a) * k);
        p.deltaSize = (finishSize - startSize) * k;
    } else {
        p.deltaColor = Color4F(0.f, 0.f, 0.f, 0.f);
    }
    m_particles.push_back(p);
}

}  // namespace engine
