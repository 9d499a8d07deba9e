/*
 * Drives the sound pool and the effect engine above it against a fake platform that records
 * players, queued buffers and open libraries, so no sound device is needed. A path becomes an id,
 * preloading stores the file's bytes under that id, and playing queues them on a free player,
 * which stays busy until its buffer ends or it is stopped. Failures show up as return values and
 * as log lines, which the fixture collects and the tests compare word for word.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeOpenSLPlatform.h"
#include "engine/base/Log.h"
#include "frame/engine/OpenSLEffectEngine.h"
#include "frame/engine/OpenSLSoundPool.h"

namespace {

using PlayState = OpenSLPlatform::PlayState;

class OpenSLSoundPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lines are stored as the tag, a colon, a space and the text, which is why the expected
        // strings start with "OPENSL_ENGINE: ".
        engine::setLogSink([this](const char* tag, const std::string& line) {
            m_log.push_back(std::string(tag) + ": " + line);
        });
        m_platform.assets["Audio/shot.wav"] = {1, 2, 3, 4};
        m_platform.assets["Audio/hit.wav"] = {5, 6};
        m_platform.assets["Audio/empty.wav"] = {};
    }
    // The sink captures this fixture, so it has to be taken out before the fixture dies; a later
    // log line would otherwise write to a destroyed vector.
    void TearDown() override { engine::setLogSink(nullptr); }

    bool logged(const std::string& line) const {
        return std::find(m_log.begin(), m_log.end(), line) != m_log.end();
    }
    // A pool with its engine and players made.
    std::unique_ptr<OpenSLSoundPool> openPool() {
        auto pool = std::make_unique<OpenSLSoundPool>(m_platform);
        std::string ignored;
        pool->createEngine(m_platform.openLibrary("libOpenSLES.so", ignored));
        return pool;
    }
    // Plays the effect on the pool and returns the player that took it, or -1.
    int playerOf(OpenSLSoundPool& pool, int id) const {
        // This starts nothing, so playEffect() has to be called first. When several busy players
        // hold the effect, the lowest index is returned.
        for (std::size_t i = 0; i < pool.getPlayerCount(); ++i)
            if (pool.getPlayerAt(i)->isBusy() && pool.getPlayerAt(i)->getEffectId() == id)
                return static_cast<int>(i);
        return -1;
    }

    FakeOpenSLPlatform m_platform;
    std::vector<std::string> m_log;
};

TEST_F(OpenSLSoundPoolTest, EffectIdsHashThePathIgnoringCase) {
    EXPECT_EQ(OpenSLSoundPool::effectIdOf(""), 0);
    // 65 is the code of capital A, so letters are folded to upper case before hashing.
    EXPECT_EQ(OpenSLSoundPool::effectIdOf("a"), 65);
    EXPECT_EQ(OpenSLSoundPool::effectIdOf("ab"), 1090545169);
    EXPECT_EQ(OpenSLSoundPool::effectIdOf("aB"), 1090545169);
    // A valid id can be negative, so failure must be tested as equal to -1 and not as less than 0.
    EXPECT_EQ(OpenSLSoundPool::effectIdOf("Audio/Shot.wav"), -1641171327);
    EXPECT_EQ(OpenSLSoundPool::effectIdOf("AUDIO/SHOT.WAV"), OpenSLSoundPool::effectIdOf("audio/shot.wav"));
    EXPECT_NE(OpenSLSoundPool::effectIdOf("Audio/shot.wav"), OpenSLSoundPool::effectIdOf("Audio/hit.wav"));
}

TEST_F(OpenSLSoundPoolTest, EngineMakesEightStereoPlayersOnce) {
    auto pool = openPool();
    ASSERT_TRUE(pool->hasEngine());
    ASSERT_EQ(pool->getPlayerCount(), 8u);
    ASSERT_EQ(m_platform.players.size(), 8u);
    for (const auto& player : m_platform.players) {
        EXPECT_EQ(player.format.bufferCount, 2);
        EXPECT_EQ(player.format.channels, 2);
        // The rate is in thousandths of a hertz: 44100000 is 44100 Hz.
        EXPECT_EQ(player.format.sampleRateMilliHz, 44100000u);
        EXPECT_EQ(player.format.bitsPerSample, 16);
        // Players are in the playing state before they have any buffer, so a new one needs just a
        // buffer queued to be heard.
        EXPECT_EQ(player.state, PlayState::PLAYING);
    }
    // With an engine already made, the call returns without using its null library or adding a
    // second set of players.
    pool->createEngine(nullptr);
    EXPECT_EQ(m_platform.engineCount, 1);
    EXPECT_EQ(m_platform.players.size(), 8u);
}

TEST_F(OpenSLSoundPoolTest, WithoutTheAndroidLibraryNoEngineIsMade) {
    // The library must go before openPool(), since createEngine() looks for it while making the
    // engine.
    m_platform.libraries.erase("libandroid.so");
    auto pool = openPool();
    EXPECT_FALSE(pool->hasEngine());
    EXPECT_EQ(pool->getPlayerCount(), 0u);
    EXPECT_TRUE(
        logged("OPENSL_ENGINE: libandroid.so: cannot open shared object file: No such file or directory"));
}

TEST_F(OpenSLSoundPoolTest, PreloadReadsEachFileOnce) {
    auto pool = openPool();
    const int id = pool->preloadEffect("Audio/shot.wav");
    EXPECT_EQ(id, OpenSLSoundPool::effectIdOf("Audio/shot.wav"));
    EXPECT_TRUE(pool->isLoaded(id));
    // The file now has 1 byte, yet the logged size stays 4: the second preload finds the id
    // already loaded and does not read again.
    m_platform.assets["Audio/shot.wav"] = {9};
    EXPECT_EQ(pool->preloadEffect("AUDIO/SHOT.WAV"), id);
    EXPECT_TRUE(logged("OPENSL_ENGINE: already loaded, sample size: 4"));

    EXPECT_EQ(pool->preloadEffect("Audio/missing.wav"), -1);
    EXPECT_TRUE(logged("OPENSL_ENGINE: file not found! Stop preload file: Audio/missing.wav"));
    // An empty file fails like a missing one but with its own log line, and no entry is left
    // behind under its id.
    EXPECT_EQ(pool->preloadEffect("Audio/empty.wav"), -1);
    EXPECT_TRUE(logged("OPENSL_ENGINE: buf == NULL"));
    EXPECT_FALSE(pool->isLoaded(OpenSLSoundPool::effectIdOf("Audio/empty.wav")));
}

TEST_F(OpenSLSoundPoolTest, PlayQueuesTheWholeFileOnTheFirstFreePlayer) {
    auto pool = openPool();
    pool->setEffectsVolume(0.5f);
    const int shot = pool->preloadEffect("Audio/shot.wav");
    const int hit = pool->preloadEffect("Audio/hit.wav");
    pool->playEffect(shot);
    pool->playEffect(hit);
    EXPECT_EQ(playerOf(*pool, shot), 0);
    EXPECT_EQ(playerOf(*pool, hit), 1);
    EXPECT_EQ(m_platform.players[0].queued, (std::vector<std::vector<uint8_t>>{{1, 2, 3, 4}}));
    EXPECT_EQ(m_platform.players[1].queued, (std::vector<std::vector<uint8_t>>{{5, 6}}));
    EXPECT_EQ(m_platform.players[0].volume, -2000);

    pool->playEffect(OpenSLSoundPool::effectIdOf("Audio/other.wav"));
    EXPECT_TRUE(logged("OPENSL_ENGINE: not loaded: " +
                       std::to_string(OpenSLSoundPool::effectIdOf("Audio/other.wav"))));
    // The unknown id queued nothing, so the total is still the two earlier plays.
    EXPECT_EQ(m_platform.totalQueued(), 2u);
}

TEST_F(OpenSLSoundPoolTest, NinthPlayFindsNoBufferUntilOneFinishes) {
    auto pool = openPool();
    const int shot = pool->preloadEffect("Audio/shot.wav");
    for (int i = 0; i < 8; ++i)
        pool->playEffect(shot);
    EXPECT_FALSE(logged("OPENSL_ENGINE: no available buffer"));
    // All eight players are busy, so this play is dropped, not kept for later, and the total stays
    // at 8.
    pool->playEffect(shot);
    EXPECT_TRUE(logged("OPENSL_ENGINE: no available buffer"));
    EXPECT_EQ(m_platform.totalQueued(), 8u);

    // The platform reports the end of player 3's buffer from its own audio thread.
    std::thread audioThread(m_platform.players[3].onDone);
    // Joining first guarantees that the checks below see what the callback changed on the other
    // thread.
    audioThread.join();
    EXPECT_FALSE(pool->getPlayerAt(3)->isBusy());
    EXPECT_EQ(pool->getPlayerAt(3)->getEffectId(), -1);
    pool->playEffect(shot);
    // The fake keeps finished buffers in its record, so player 3 shows its first buffer and the
    // new one, and the total goes from 8 to 9.
    EXPECT_EQ(m_platform.players[3].queued.size(), 2u);
    EXPECT_EQ(m_platform.totalQueued(), 9u);
}

TEST_F(OpenSLSoundPoolTest, StopFreesThePlayersOfOneEffect) {
    auto pool = openPool();
    const int shot = pool->preloadEffect("Audio/shot.wav");
    const int hit = pool->preloadEffect("Audio/hit.wav");
    pool->playEffect(shot);
    pool->playEffect(hit);
    // Players 0 and 2 now hold shot and player 1 holds hit, so stopping shot must skip over the
    // one in the middle.
    pool->playEffect(shot);

    EXPECT_FALSE(pool->stopEffect(OpenSLSoundPool::effectIdOf("Audio/other.wav")));
    EXPECT_TRUE(pool->stopEffect(shot));
    EXPECT_EQ(m_platform.players[0].state, PlayState::STOPPED);
    EXPECT_EQ(m_platform.players[2].state, PlayState::STOPPED);
    EXPECT_EQ(m_platform.players[1].state, PlayState::PLAYING);
    EXPECT_FALSE(pool->getPlayerAt(0)->isBusy());
    EXPECT_TRUE(pool->getPlayerAt(1)->isBusy());
    // A loaded effect that plays nowhere stops nothing, and says it was known.
    EXPECT_TRUE(pool->stopEffect(shot));

    // A stopped player is set playing again before it takes the next buffer.
    pool->playEffect(hit);
    // Player 1 is still busy with hit as well; 0 is returned because the freed player 0 took the
    // new buffer and comes first in the scan.
    EXPECT_EQ(playerOf(*pool, hit), 0);
    EXPECT_EQ(m_platform.players[0].state, PlayState::PLAYING);

    pool->stopAllEffects();
    for (std::size_t i = 0; i < pool->getPlayerCount(); ++i)
        EXPECT_FALSE(pool->getPlayerAt(i)->isBusy());
    EXPECT_EQ(m_platform.players[1].state, PlayState::STOPPED);
}

TEST_F(OpenSLSoundPoolTest, VolumeIsKeptInMillibels) {
    struct Case {
        float volume;
        int16_t millibels;
    };
    // The scale is a straight line, (volume - 1) * 4000: 0.25 gives -0.75 * 4000 = -3000, and
    // silence is -4000.
    const Case cases[] = {{1.f, 0}, {0.5f, -2000}, {0.25f, -3000}, {0.f, -4000}};
    auto pool = openPool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        pool->setEffectsVolume(c.volume);
        EXPECT_EQ(pool->getVolumeLevel(), c.millibels);
        EXPECT_FLOAT_EQ(pool->getEffectsVolume(), c.volume);
        for (const auto& player : m_platform.players)
            EXPECT_EQ(player.volume, c.millibels);
    }
}

TEST_F(OpenSLSoundPoolTest, UnloadStopsAndForgetsTheEffect) {
    auto pool = openPool();
    const int shot = pool->preloadEffect("Audio/shot.wav");
    pool->playEffect(shot);
    // The different case still reaches the loaded effect, because the id ignores case.
    pool->unloadEffect("Audio/Shot.WAV");
    EXPECT_FALSE(pool->isLoaded(shot));
    EXPECT_EQ(m_platform.players[0].state, PlayState::STOPPED);
    pool->playEffect(shot);
    EXPECT_TRUE(logged("OPENSL_ENGINE: not loaded: " + std::to_string(shot)));
}

TEST_F(OpenSLSoundPoolTest, CloseDestroysPlayersEffectsAndEngine) {
    auto pool = openPool();
    const int shot = pool->preloadEffect("Audio/shot.wav");
    pool->closeEngine();
    EXPECT_EQ(m_platform.livePlayers(), 0);
    EXPECT_EQ(m_platform.engineCount, 0);
    EXPECT_EQ(pool->getPlayerCount(), 0u);
    EXPECT_FALSE(pool->isLoaded(shot));
    EXPECT_TRUE(logged("OPENSL_ENGINE: engine destory"));
}

TEST_F(OpenSLSoundPoolTest, EffectEngineGoesOnWithoutAPoolWhenTheLibraryIsMissing) {
    auto platform = std::make_unique<FakeOpenSLPlatform>();
    platform->libraries.clear();
    OpenSLEffectEngine openSL(std::move(platform));
    EXPECT_EQ(openSL.playEffect("Audio/shot.wav"), -1);
    // Without a pool the stop calls must still be harmless: one reports false and the other does
    // nothing.
    EXPECT_FALSE(openSL.stopEffect(1));
    openSL.stopAllEffects();
    EXPECT_EQ(openSL.getPool(), nullptr);
    EXPECT_TRUE(
        logged("OPENSL_ENGINE: libOpenSLES.so: cannot open shared object file: No such file or directory"));
}

TEST_F(OpenSLSoundPoolTest, EffectEnginePreloadsThenPlays) {
    auto owned = std::make_unique<FakeOpenSLPlatform>();
    // The reference is taken before the move. Moving the unique_ptr passes on ownership but leaves
    // the object in place, so the counters can be read as long as openSL keeps it, even after
    // end().
    FakeOpenSLPlatform& platform = *owned;
    platform.assets["Audio/shot.wav"] = {7, 7};
    OpenSLEffectEngine openSL(std::move(owned));
    // Nothing was preloaded, so the engine loads the file itself before playing it.
    const int id = openSL.playEffect("Audio/shot.wav", true);
    EXPECT_EQ(id, OpenSLSoundPool::effectIdOf("Audio/shot.wav"));
    EXPECT_EQ(platform.totalQueued(), 1u);
    EXPECT_EQ(openSL.playEffect("Audio/none.wav"), -1);
    EXPECT_TRUE(openSL.stopEffect(id));
    openSL.end();
    EXPECT_EQ(platform.engineCount, 0);
    EXPECT_EQ(platform.librariesOpen, 0);
    EXPECT_EQ(platform.livePlayers(), 0);
}

// Linux has no OpenSL ES: the shared engine logs the loader's error and has no pool.
TEST_F(OpenSLSoundPoolTest, SharedEngineHasNoPoolOnThisSystem) {
    OpenSLEffectEngine* openSL = OpenSLEffectEngine::sharedEngine();
    EXPECT_EQ(openSL->getPool(), nullptr);
    EXPECT_EQ(openSL->playEffect("Audio/shot.wav"), -1);
    // m_log holds just what was logged since this test's SetUp(), so the failed load has to be
    // logged during this test to be found.
    const bool loaderError = std::any_of(m_log.begin(), m_log.end(), [](const std::string& line) {
        // rfind() with position 0 can match at the start alone, so this is a prefix test; the
        // loader's wording after the library name may vary.
        return line.rfind("OPENSL_ENGINE: libOpenSLES.so", 0) == 0;
    });
    EXPECT_TRUE(loaderError);
}

}  // namespace
