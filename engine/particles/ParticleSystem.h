#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// One living particle. Position, velocity and size are in the emitter's own units (its scale and
// rotation apply when drawn); `origin` is where the emitter stood in its parent when the particle
// was born.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    Vec2 origin;
    Color4F color;
    Color4F deltaColor;  // per second
    float size = 0.f;
    float deltaSize = 0.f;  // per second
    float timeToLive = 0.f;
    float lifetime = 0.f;  // as drawn at birth
};

// An emitter of particles in gravity mode (see ParticleConfig), and their simulation.
//
// Position type "relative": a particle is born at the emitter's position in its parent and stays
// at that place of the parent when the emitter moves on; moving the parent (or any node above it)
// carries every particle along. The emitter's own scale and rotation apply to its particles.
//
// Each update of dt seconds, in this order: every particle ages by dt and dies when its time to
// live is used up (the rest move: velocity += gravity x dt, position += velocity x dt, colour and
// size move toward their finish values); then, while active, the running time grows by dt and the
// system stops once it is past the duration, or else emits one particle per 1 / emission-rate
// seconds gone by, at most MAX_EMITTED_PER_UPDATE in one update (what is due beyond that is
// dropped); one that is due while the system is full waits for the next free place (and no burst
// follows a full spell). New particles start with their whole lifetime.
// Once stopped with no particle left, a system marked auto-remove removes itself from its parent.
//
// Random draws come from the system's own stream, seeded from the engine's shared stream when it is
// made; `setRandomSeed` makes a run repeatable. The system updates itself while it is running in a
// scene.
class ParticleSystem : public Node {
public:
    // However high the emission rate and long the update, no more particles are born in one update.
    static constexpr std::size_t MAX_EMITTED_PER_UPDATE = 1000;

    ParticleSystem() = default;

    // Reads the property list; its picture is loaded through the texture cache, relative to the
    // list's folder. False (with a log line) when either cannot be used.
    bool initWithFile(const std::string& plist);
    // A null texture is allowed (the particles then have nothing to draw with). More particles than
    // ParticleConfig::MAX_PARTICLES are cut to it.
    bool initWithConfig(const ParticleConfig& config, Texture2D* texture);

    const ParticleConfig& getConfig() const { return m_config; }
    Texture2D* getTexture() const { return m_texture.get(); }
    void setTexture(Texture2D* texture) { m_texture.reset(texture); }
    const BlendFunc& getBlendFunc() const { return m_config.blend; }
    void setBlendFunc(const BlendFunc& blend) { m_config.blend = blend; }
    float getEmissionRate() const { return m_config.emissionRate(); }

    void setRandomSeed(uint32_t seed) { m_random.seed(seed); }

    // Emitting ends; living particles live out their time.
    void stopSystem();
    // Clears every particle and starts emitting again from the beginning.
    void resetSystem();
    bool isActive() const { return m_active; }
    float getElapsed() const { return m_elapsed; }
    void setAutoRemoveOnFinish(bool remove) { m_autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    const std::vector<Particle>& getParticles() const { return m_particles; }
    std::size_t getParticleCount() const { return m_particles.size(); }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    void emitParticle();

    ParticleConfig m_config;
    RefPtr<Texture2D> m_texture;
    std::vector<Particle> m_particles;
    Random m_random{Random::shared().next()};
    float m_elapsed = 0.f;
    float m_emitCounter = 0.f;
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
};

}  // namespace engine
