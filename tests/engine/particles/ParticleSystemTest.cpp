/*
 * Checks a particle emitter from its configuration to the quads it draws: reading a property list,
 * emission and death over time, motion, seeding, stopping, and its place in the node tree. Most
 * tests build a system from a ParticleConfig, step it by hand with update and compare the particle
 * counts, so no clock is involved; only the last one lets the Director drive it. Emission runs at
 * maxParticles / lifespan, and the expected counts follow from that. Steps of 0.125 s are exact in
 * binary, so births and deaths fall on the intended update without rounding.
 */
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/textures/TextureCache.h"
#include "support/MediaTest.h"

using namespace engine;
using testing_support::near;

namespace {

// A plain emitter: no variance, straight up at 10 points a second, white fading out.
ParticleConfig plainConfig(int maxParticles, float lifespan) {
    // With 4 particles and a lifespan of 1 s this emits 4 a second. Tests change only the fields
    // they are about.
    ParticleConfig c;
    c.maxParticles = maxParticles;
    c.lifespan = lifespan;
    c.speed = 10.f;
    c.angle = 90.f;
    c.startColor = Color4F(1, 1, 1, 1);
    c.finishColor = Color4F(1, 1, 1, 0);
    c.startSize = 4.f;
    c.finishSize = 4.f;
    return c;
}

class ParticleSystemTest : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // Lets a test name a fixture by its relative path, such as "particles/fire.plist".
        FileUtils::getInstance()->addSearchPath(media_test::fixturePath(""));
        m_texture.reset(Texture2D::create(media_test::solid(8, 8, 255, 255, 255), 8, 8, false));
    }

    ParticleSystemQuad* make(const ParticleConfig& config, uint32_t seed = 1) {
        ParticleSystemQuad* system = ParticleSystemQuad::create(config, m_texture.get());
        // The seed has to be set before the first update, since particles draw their random values
        // when they are born. A null system is passed on for the caller to notice.
        if (system) system->setRandomSeed(seed);
        return system;
    }

    // The particle count after each of `count` updates of `dt`.
    static std::vector<std::size_t> counts(ParticleSystem* system, int count, float dt) {
        // Entry i holds the count at (i + 1) * dt after the call, so the first entry is already
        // one step on.
        std::vector<std::size_t> seen;
        for (int i = 0; i < count; ++i) {
            system->update(dt);
            seen.push_back(system->getParticleCount());
        }
        return seen;
    }

    RefPtr<Texture2D> m_texture;
};

TEST_F(ParticleSystemTest, ADesignerListGivesItsFieldsAndItsPicture) {
    ParticleSystemQuad* fire = ParticleSystemQuad::create("particles/fire.plist");
    ASSERT_NE(fire, nullptr);
    const ParticleConfig& c = fire->getConfig();
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_FLOAT_EQ(c.duration, ParticleConfig::FOREVER);
    EXPECT_FLOAT_EQ(c.lifespan, 0.8f);
    EXPECT_FLOAT_EQ(c.lifespanVariance, 0.2f);
    // Derived from the list, not read from it: 40 particles / 0.8 s = 50 a second.
    EXPECT_FLOAT_EQ(fire->getEmissionRate(), 50.f);
    EXPECT_FLOAT_EQ(c.angle, 90.f);
    EXPECT_FLOAT_EQ(c.speedVariance, 15.f);
    EXPECT_TRUE(near(c.gravity, Vec2(0, 20)));
    EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(c.startColorVariance.a, 0.1f);
    EXPECT_FLOAT_EQ(c.finishColor.r, 0.9f);
    EXPECT_FLOAT_EQ(c.startSize, 24.f);
    EXPECT_FLOAT_EQ(c.finishSize, 8.f);
    EXPECT_FLOAT_EQ(c.finishSizeVariance, 2.f);  // spelled "FinishParticleSizeVariance" in the list
    EXPECT_TRUE(near(c.sourcePositionVariance, Vec2(12, 3)));
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as one
    // between macro arguments.
    EXPECT_EQ(fire->getBlendFunc(), (BlendFunc{BlendFactor::SRC_ALPHA, BlendFactor::ONE}));
    // The picture is the one in the texture cache, shared under its path, not a copy private to
    // the emitter.
    EXPECT_EQ(fire->getTexture(), TextureCache::getInstance()->textureForKey("particles/dot.png"));
}

TEST_F(ParticleSystemTest, AListThatCannotBeUsedGivesNullAndOneLine) {
    // The picture must exist, or every list naming it would be refused for that reason and not for
    // the fault being tested.
    ASSERT_TRUE(media_test::writePng(m_dir.file("dot.png"), 1, 1, media_test::solid(1, 1, 0, 0, 0)));
    auto list = [](const std::string& body) {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
    };
    // Together these three pieces make the smallest list that is accepted. Each XML case below
    // leaves out or adds one thing, so its log line can have only one cause.
    const std::string base = "<key>particleLifespan</key><real>1</real>";
    const std::string picture = "<key>textureFileName</key><string>dot.png</string>";
    const std::string max = "<key>maxParticles</key><real>10</real>";
    struct Case {
        const char* what;
        std::string text;
        // A part of the log line that must appear, so the refusal is known to have the right
        // reason.
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"not XML", "maxParticles = 10", "not XML"},
        {"no maxParticles", list(base + picture), "maxParticles"},
        {"no lifespan", list(max + picture), "particleLifespan"},
        {"radius mode", list(max + base + picture + "<key>emitterType</key><real>1</real>"), "gravity"},
        {"unknown blend", list(max + base + picture + "<key>blendFuncSource</key><integer>12</integer>"),
         "blend factor 12"},
        {"no picture named", list(max + base), "names no picture"},
        {"missing picture", list(max + base + "<key>textureFileName</key><string>gone.png</string>"),
         "cannot load its picture"},
        // Numbers far out of range are compared as they are, never cast to an int.
        {"blend factor far out of range",
         list(max + base + picture + "<key>blendFuncDestination</key><real>1e300</real>"),
         "blend factor 1e300"},
        {"emitter type far out of range",
         list(max + base + picture + "<key>emitterType</key><real>-1e300</real>"), "gravity"},
        // A colour of no finite value would reach the drawing as NaN.
        {"colour variance not finite",
         list(max + base + picture + "<key>startColorVarianceRed</key><real>inf</real>"),
         "startColorVarianceRed is not a finite number: inf"},
        {"speed not a number", list(max + base + picture + "<key>speed</key><real>nan</real>"),
         "speed is not a finite number: nan"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that exactly one line can be asked for.
        clearLog();
        // Each case overwrites the same file, so a list has to be read from disk whenever a system
        // is created.
        ASSERT_TRUE(media_test::writeText(m_dir.file("bad.plist"), c.text));
        EXPECT_EQ(ParticleSystemQuad::create("bad.plist"), nullptr) << c.what;
        // This has to be an ASSERT, because the next line reads the first entry.
        ASSERT_EQ(logLines().size(), 1u) << c.what;
        EXPECT_NE(logLines()[0].find(c.logged), std::string::npos) << c.what << ": " << logLines()[0];
    }
    clearLog();
    // The control: the same pieces with no fault are accepted without a word, and a list without
    // an emitterType passes as gravity mode.
    ASSERT_TRUE(media_test::writeText(m_dir.file("good.plist"), list(max + base + picture)));
    EXPECT_NE(ParticleSystemQuad::create("good.plist"), nullptr);
    EXPECT_TRUE(logLines().empty());
}

// A particle file bounds what one emitter costs: its particle count, and how many are born in one
// update however high the emission rate and long the update.
TEST_F(ParticleSystemTest, ParticleCountAndEmissionPerUpdateAreBounded) {
    ASSERT_TRUE(media_test::writePng(m_dir.file("dot.png"), 1, 1, media_test::solid(1, 1, 0, 0, 0)));
    // The first count does not fit an int, the second does but is over the limit. Both are cut to
    // 10,000 and, unlike the faults in the test above, still give a working system.
    for (const char* count : {"1e300", "50000"}) {
        SCOPED_TRACE(count);
        clearLog();
        ASSERT_TRUE(media_test::writeText(
            m_dir.file("many.plist"),
            std::string("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>maxParticles</key><real>") +
                count +
                "</real><key>particleLifespan</key><real>0.001</real>"
                "<key>textureFileName</key><string>dot.png</string></dict></plist>"));
        ParticleSystemQuad* system = ParticleSystemQuad::create("many.plist");
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getConfig().maxParticles, ParticleConfig::MAX_PARTICLES);
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(
            logLines()[0].find("maxParticles " + std::string(count) + " is more than 10000; 10000 are used"),
            std::string::npos)
            << logLines()[0];

        // 10,000 particles a millisecond: one update of a frame would make all of them.
        system->setRandomSeed(1);
        // At 10,000 / 0.001 s the rate is ten million a second, so 1/60 s asks for more than
        // 160,000 births. The limit per update holds the count down.
        system->update(1.f / 60.f);
        EXPECT_EQ(system->getParticleCount(), ParticleSystem::MAX_EMITTED_PER_UPDATE);
        system->update(1.f / 60.f);  // those die, as many are born again
        // A larger count would mean that the first batch had outlived its 1 ms.
        EXPECT_EQ(system->getParticleCount(), ParticleSystem::MAX_EMITTED_PER_UPDATE);
    }
}

TEST_F(ParticleSystemTest, EmissionFillsOneLifespanAndDeathsMakeRoomAgain) {
    // 4 particles over a 1 s life: one every 0.25 s; the first, born at 0.25 s, dies at 1.25 s.
    ParticleSystemQuad* system = make(plainConfig(4, 1.f));
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 4.f);
    // From 1.25 s on, each birth falls on the update in which an old particle dies, so the count
    // stays at 4.
    EXPECT_EQ(counts(system, 14, 0.125f),
              (std::vector<std::size_t>{0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4}));
    for (const Particle& p : system->getParticles()) {
        EXPECT_FLOAT_EQ(p.lifetime, 1.f);
        // A particle whose time has run out must be gone from the list, not left in it at zero.
        EXPECT_GT(p.timeToLive, 0.f);
        EXPECT_LE(p.timeToLive, 1.f);
    }
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsARunAndLifetimesStayInTheirRange) {
    ParticleConfig config = plainConfig(50, 1.f);
    config.lifespanVariance = 0.5f;
    config.speedVariance = 5.f;
    config.angleVariance = 30.f;
    config.sourcePositionVariance = Vec2(10, 2);
    config.startSizeVariance = 2.f;
    ParticleSystemQuad* a = make(config, 7);
    ParticleSystemQuad* b = make(config, 7);
    // A different seed, to show that the seed matters and the runs are not simply alike.
    ParticleSystemQuad* c = make(config, 8);
    for (int i = 0; i < 30; ++i) {
        a->update(1.f / 30.f);
        b->update(1.f / 30.f);
        c->update(1.f / 30.f);
    }
    ASSERT_GT(a->getParticleCount(), 10u);
    // The loop below reads both lists with one index, so the counts have to match first.
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    bool differs = false;
    for (std::size_t i = 0; i < a->getParticleCount(); ++i) {
        const Particle& p = a->getParticles()[i];
        const Particle& q = b->getParticles()[i];
        // Exact comparison is right here: the same seed and the same steps repeat the same
        // arithmetic.
        EXPECT_EQ(p.lifetime, q.lifetime);
        EXPECT_EQ(p.position, q.position);
        EXPECT_EQ(p.size, q.size);
        // A variance reaches to both sides of its base value: 1 - 0.5 and 1 + 0.5.
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.5f);
        // The speed is at most 10 + 5 = 15, and no angle can give more than that sideways.
        EXPECT_LE(std::abs(p.velocity.x), 15.f);
        // The run with the other seed may have fewer particles, so the index is checked first. One
        // differing lifetime is enough.
        if (i < c->getParticleCount() && c->getParticles()[i].lifetime != p.lifetime) differs = true;
    }
    EXPECT_TRUE(differs);
}

TEST_F(ParticleSystemTest, ParticlesMoveUnderGravityAndChangeColourAndSize) {
    ParticleConfig config = plainConfig(1, 1.f);
    config.gravity = Vec2(0, -10);
    config.startSize = 10.f;
    config.finishSize = 20.f;
    ParticleSystemQuad* system = make(config);
    // One particle over a 1 s life is one birth a second, so this step makes exactly one, and its
    // whole life is still ahead of it.
    system->update(1.f);  // born at the end of this update
    ASSERT_EQ(system->getParticleCount(), 1u);
    for (int i = 0; i < 4; ++i)
        system->update(0.125f);
    const Particle& p = system->getParticles()[0];
    EXPECT_NEAR(p.velocity.y, 10.f - 10.f * 0.5f, 1e-4f);  // up at 10, slowed by 10 a second
    EXPECT_NEAR(p.velocity.x, 0.f, 1e-4f);
    // After 0.5 s the exact path gives 5 - 1.25 = 3.75. In four steps, adding gravity before each
    // move gives 3.4375, which passes; moving first would give 4.0625, which does not.
    EXPECT_GT(p.position.y, 3.f);  // between 10 t - 5 t^2 for steps before and after
    EXPECT_LT(p.position.y, 4.f);
    // Half the life is over, so size and alpha are half way: 10 to 20 gives 15, and 1 to 0 gives
    // 0.5.
    EXPECT_NEAR(p.size, 15.f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.r, 1.f, 1e-4f);

    // This value stands for the start size and must not be taken as a size to shrink or grow
    // towards.
    config.finishSize = ParticleConfig::SAME_AS_START;
    ParticleSystemQuad* same = make(config);
    same->update(1.f);
    same->update(0.5f);
    EXPECT_NEAR(same->getParticles()[0].size, 10.f, 1e-4f);
}

TEST_F(ParticleSystemTest, AFiniteDurationStopsEmittingAndAutoRemoveLeavesWhenTheLastDies) {
    ParticleConfig config = plainConfig(4, 1.f);
    config.duration = 1.f;
    ParticleSystemQuad* system = make(config);
    Node* parent = Node::create();
    parent->addChild(system);
    system->setAutoRemoveOnFinish(true);
    // Emits at 0.25, 0.5, 0.75 and 1.0 s; past 1.0 s it stops; the last one dies at 2.0 s.
    EXPECT_EQ(counts(system, 8, 0.125f), (std::vector<std::size_t>{0, 1, 1, 2, 2, 3, 3, 4}));
    // This reaches 1.125 s, the first step past the duration. The emitter is no longer active, but
    // all four particles are still alive.
    system->update(0.125f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(counts(system, 6, 0.125f), (std::vector<std::size_t>{3, 3, 2, 2, 1, 1}));
    // One particle is left at 1.875 s, so the node must still be in its parent: being inactive is
    // not enough to remove it.
    EXPECT_EQ(system->getParent(), parent);
    // At 2.0 s the last particle dies, and the same update takes the system out of its parent.
    system->update(0.125f);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndResetStartsAfresh) {
    ParticleSystemQuad* system = make(plainConfig(4, 1.f));
    // Six steps reach 0.75 s, with births at 0.25, 0.5 and 0.75 s.
    counts(system, 6, 0.125f);
    ASSERT_EQ(system->getParticleCount(), 3u);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // Born at 0.25, 0.5 and 0.75 s, they die at 1.25, 1.5 and 1.75 s.
    EXPECT_EQ(counts(system, 8, 0.125f), (std::vector<std::size_t>{3, 3, 3, 2, 2, 1, 1, 0}));

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // The same counts as for a new system: the time built up towards the next birth is cleared
    // too, so the first one again comes after 0.25 s.
    EXPECT_EQ(counts(system, 4, 0.125f), (std::vector<std::size_t>{0, 1, 1, 2}));
    counts(system, 2, 0.125f);
    // With three particles alive, a reset drops them at once, while stopSystem above let them live
    // out.
    system->resetSystem();
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ParticlesStayWhereTheyWereBornInTheParentAndMoveWithTheParent) {
    NullRenderer renderer;
    renderer.setRecordQuads(true);
    ParticleConfig config = plainConfig(1, 10.f);
    config.speed = 0.f;
    config.blend = BlendFunc::ADDITIVE;
    ParticleSystemQuad* system = make(config);
    Node* parent = Node::create();
    parent->addChild(system);
    system->setPosition(100, 0);
    // At 1 particle / 10 s, one step of 10 s brings exactly one birth. With no speed it stays put,
    // so any shift seen later comes from the nodes.
    system->update(10.f);  // one particle, born at (100, 0)
    ASSERT_EQ(system->getParticleCount(), 1u);

    // Draws through the parent so that the parent's position counts. The helper drawnQuads would
    // not do here, as it moves the node it draws to the origin.
    auto quadCentre = [&]() {
        // Drops the quads of the previous drawing; otherwise they would pile up and the count of
        // one would fail.
        renderer.clear(Color4F());
        parent->visit(renderer, AffineTransform::IDENTITY);
        EXPECT_EQ(renderer.getQuads().size(), 1u);
        const Quad& q = renderer.getQuads()[0];
        // Corners 0 and 3 are opposite, so their mean is the centre.
        return (q.corners[0] + q.corners[3]) * 0.5f;
    };
    EXPECT_TRUE(near(quadCentre(), Vec2(100, 0)));
    // A copy, since the renderer is cleared again by later calls.
    const Quad quad = renderer.getQuads()[0];
    EXPECT_TRUE(near(quad.corners[0], Vec2(98, -2)));  // a 4-point square around it
    EXPECT_TRUE(near(quad.corners[3], Vec2(102, 2)));
    EXPECT_EQ(quad.texture, m_texture.get());
    EXPECT_TRUE(near(quad.texRect, Rect(0, 0, 8, 8)));
    EXPECT_EQ(quad.blend, BlendFunc::ADDITIVE);
    // No time has passed since the birth, so the colour is still the full start colour.
    EXPECT_EQ(quad.color, Color4B(255, 255, 255, 255));

    system->setPosition(300, 40);  // the emitter moves on; its particle stays
    EXPECT_TRUE(near(quadCentre(), Vec2(100, 0)));
    parent->setPosition(0, 50);  // the parent carries it along
    EXPECT_TRUE(near(quadCentre(), Vec2(100, 50)));
    system->setScale(2.f);  // the emitter's scale sizes its particles
    renderer.clear(Color4F());
    parent->visit(renderer, AffineTransform::IDENTITY);
    // The 4-point square is now 8 wide, so its corner lies 4 from the centre, which stays at (100,
    // 50): scaling changes the size, not the place of birth.
    EXPECT_TRUE(near(renderer.getQuads()[0].corners[0], Vec2(96, 46)));
}

TEST_F(ParticleSystemTest, ItUpdatesItselfOnlyWhileInARunningScene) {
    ParticleSystemQuad* system = make(plainConfig(4, 1.f));
    Scene* scene = Scene::create();
    scene->addChild(system);
    // From here on the Director's frames do the updating; the test never calls update itself.
    Director::getInstance()->runWithScene(scene);
    frame(0.125f);  // the scene enters
    frames(4, 0.125f);
    EXPECT_EQ(system->getParticleCount(), 2u);
    // Holds a reference of its own, because the parent gives up its reference on removal and the
    // count is read after that.
    RefPtr<ParticleSystemQuad> keep(system);
    system->removeFromParent();
    frames(4, 0.125f);
    // Another 0.5 s of emission would have brought the count to 4. It stays at 2, so outside the
    // scene the system neither emits nor ages its particles.
    EXPECT_EQ(system->getParticleCount(), 2u);
}

}  // namespace
