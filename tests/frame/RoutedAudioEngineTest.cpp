/*
 * Checks how sound calls are divided between an OpenSL effect engine and a general audio backend.
 * The router sends ".wav" effects to OpenSL on one family of device models, and other effects and
 * all music to the backend. Both ends are test doubles: the platform shows its players and how
 * much was queued, and the backend keeps a list of calls, so a test makes a request and then looks
 * at both ends. The router owns its backend but reaches OpenSL through a function that the fixture
 * supplies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeOpenSLPlatform.h"
#include "engine/audio/recording/RecordingAudioEngine.h"
#include "engine/base/Log.h"
#include "frame/engine/OpenSLEffectEngine.h"
#include "frame/engine/RoutedAudioEngine.h"
#include "platform/testing/RecordingJavaBackend.h"

namespace {

using engine::AudioCall;

class RoutedAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lines are kept as "tag: text", the form the log checks compare with.
        engine::setLogSink([this](const char* tag, const std::string& line) {
            m_log.push_back(std::string(tag) + ": " + line);
        });
        auto platform = std::make_unique<FakeOpenSLPlatform>();
        // The pointer is taken before the move, because the engine owns the platform afterwards.
        // It stays valid as long as m_openSL does.
        m_platform = platform.get();
        m_platform->assets["Audio/shot.wav"] = {1, 2};
        m_openSL = std::make_unique<OpenSLEffectEngine>(std::move(platform));
    }
    void TearDown() override {
        // The sink holds this, and a test may have installed a global backend, so both are removed
        // before the fixture goes away.
        engine::setLogSink(nullptr);
        engine::AudioEngine::setBackend(nullptr);
    }

    // Builds a router for the given model over a new recording backend. m_backend points into the
    // returned router, so it may be used only while that router lives. The OpenSL engine is handed
    // out as a plain pointer and stays owned by the fixture.
    std::unique_ptr<RoutedAudioEngine> make(const std::string& model) {
        auto backend = std::make_unique<engine::RecordingAudioEngine>();
        m_backend = backend.get();
        return std::make_unique<RoutedAudioEngine>(std::move(backend), model,
                                                   [this] { return m_openSL.get(); });
    }

    FakeOpenSLPlatform* m_platform = nullptr;
    std::unique_ptr<OpenSLEffectEngine> m_openSL;
    engine::RecordingAudioEngine* m_backend = nullptr;
    std::vector<std::string> m_log;
};

// The family is told by the model's first eight characters; only ".wav" effects take the route.
TEST_F(RoutedAudioEngineTest, WavEffectsOfTheGtI9100FamilyGoToOpenSL) {
    struct Case {
        const char* model;
        const char* path;
        bool openSL;
    };
    // GT-I9100G passes because its first eight characters are GT-I9100. GT-I910 is one character
    // short, and gt-i9100 shows that case matters.
    const Case cases[] = {
        {"GT-I9100", "Audio/shot.wav", true},  {"GT-I9100G", "Audio/shot.wav", true},
        {"GT-I9100", "Audio/shot.ogg", false}, {"GT-I910", "Audio/shot.wav", false},
        {"Desktop", "Audio/shot.wav", false},  {"gt-i9100", "Audio/shot.wav", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.path);
        auto audio = make(c.model);
        // The platform is shared by the cases and its total keeps growing, so the difference is
        // compared. The backend is new for each case and can be counted directly.
        const std::size_t queuedBefore = m_platform->totalQueued();
        audio->playEffect(c.path, true);
        EXPECT_EQ(m_platform->totalQueued() - queuedBefore, c.openSL ? 1u : 0u);
        EXPECT_EQ(m_backend->callsOf("playEffect").size(), c.openSL ? 0u : 1u);
        if (!c.openSL) {
            EXPECT_TRUE(m_backend->callsOf("playEffect")[0].loop);
        }
    }
}

TEST_F(RoutedAudioEngineTest, LogsTheModelAndTheSwitch) {
    make("GT-I9100P");
    // The second entry is a single log line with a line break inside it, so the list has two
    // elements and not three.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Device Model: GT-I9100P",
                                               "Device Model: i9100 model\nSwitch to OpenSLES"}));
    m_log.clear();
    EXPECT_FALSE(make("Pixel")->usesOpenSL());
    EXPECT_EQ(m_log, std::vector<std::string>{"Device Model: Pixel"});
}

// The router offers an id to OpenSL first and turns to the backend only if OpenSL does not know
// it. The id of the wav therefore stops its player, and the backend hears nothing.
TEST_F(RoutedAudioEngineTest, StopAsksOpenSLFirst) {
    auto audio = make("GT-I9100");
    const unsigned int wav = audio->playEffect("Audio/shot.wav");
    audio->stopEffect(wav);
    EXPECT_TRUE(m_backend->callsOf("stopEffect").empty());
    EXPECT_EQ(m_platform->players[0].state, OpenSLPlatform::PlayState::STOPPED);
    // An id OpenSL does not know stops on the backend.
    audio->stopEffect(7);
    EXPECT_EQ(m_backend->callsOf("stopEffect"),
              std::vector<AudioCall>{AudioCall("stopEffect", "", false, 7)});
}

TEST_F(RoutedAudioEngineTest, StopAllAndVolumeReachBoth) {
    auto audio = make("GT-I9100");
    audio->playEffect("Audio/shot.wav");
    audio->stopAllEffects();
    EXPECT_EQ(m_platform->players[0].state, OpenSLPlatform::PlayState::STOPPED);
    EXPECT_EQ(m_backend->callsOf("stopAllEffects").size(), 1u);

    // 1.5 is brought down to 1 before it reaches either side. Below, 0.25 arrives at the backend
    // unchanged, while the OpenSL player gets -3000, a level on its own scale.
    audio->setEffectsVolume(1.5f);
    EXPECT_FLOAT_EQ(m_openSL->getEffectsVolume(), 1.f);
    EXPECT_EQ(m_backend->callsOf("setEffectsVolume").back().volume, 1.f);
    audio->setEffectsVolume(0.25f);
    EXPECT_EQ(m_platform->players[0].volume, -3000);
    EXPECT_EQ(m_backend->callsOf("setEffectsVolume").back().volume, 0.25f);
}

// The model belongs to the OpenSL family, yet the ".ogg" file goes to the backend. The backend's
// calls are compared as whole lists, so a wav sent to both sides would show up.
TEST_F(RoutedAudioEngineTest, PreloadAndUnloadFollowTheRoute) {
    auto audio = make("GT-I9100");
    audio->preloadEffect("Audio/shot.wav");
    audio->preloadEffect("Audio/click.ogg");
    EXPECT_TRUE(m_openSL->getPool()->isLoaded(OpenSLSoundPool::effectIdOf("Audio/shot.wav")));
    EXPECT_EQ(m_backend->callsOf("preloadEffect"),
              std::vector<AudioCall>{AudioCall("preloadEffect", "Audio/click.ogg")});
    audio->unloadEffect("Audio/shot.wav");
    audio->unloadEffect("Audio/click.ogg");
    EXPECT_FALSE(m_openSL->getPool()->isLoaded(OpenSLSoundPool::effectIdOf("Audio/shot.wav")));
    EXPECT_EQ(m_backend->callsOf("unloadEffect"),
              std::vector<AudioCall>{AudioCall("unloadEffect", "Audio/click.ogg")});
}

TEST_F(RoutedAudioEngineTest, MusicAlwaysGoesToTheBackend) {
    auto audio = make("GT-I9100");
    // A ".wav" on this model would go to OpenSL as an effect, so it shows that the extension does
    // not matter for music.
    audio->preloadMusic("Audio/bg.wav");
    audio->playMusic("Audio/bg.wav", true);
    audio->setMusicVolume(0.8f);
    audio->pauseMusic();
    audio->resumeMusic();
    audio->stopMusic();
    // The fields of an AudioCall are the name, path, loop flag, effect id and volume; those left
    // out keep their defaults.
    const std::vector<AudioCall> expected = {AudioCall("preloadMusic", "Audio/bg.wav"),
                                             AudioCall("playMusic", "Audio/bg.wav", true),
                                             AudioCall("setMusicVolume", "", false, 0, 0.8f),
                                             AudioCall("pauseMusic"),
                                             AudioCall("resumeMusic"),
                                             AudioCall("stopMusic")};
    EXPECT_EQ(m_backend->getCalls(), expected);
    EXPECT_EQ(m_platform->totalQueued(), 0u);
}

// The four calls are refused and not passed on: the backend's list stays empty, and each call
// leaves a line with its own name. The log also holds the model lines, hence the search instead of
// a comparison.
TEST_F(RoutedAudioEngineTest, EffectsAreNeverPausedOrResumed) {
    auto audio = make("GT-I9100");
    audio->pauseEffect(1);
    audio->pauseAllEffects();
    audio->resumeEffect(1);
    audio->resumeAllEffects();
    EXPECT_TRUE(m_backend->getCalls().empty());
    for (const char* name : {"pauseEffect", "pauseAllEffects", "resumeEffect", "resumeAllEffects"})
        EXPECT_NE(std::find(m_log.begin(), m_log.end(),
                            std::string("Device Model: ") + name + " is not allowed to call!"),
                  m_log.end());
}

TEST_F(RoutedAudioEngineTest, DestroyingItEndsOpenSL) {
    auto audio = make("GT-I9100");
    audio->playEffect("Audio/shot.wav");
    // The router is destroyed but m_openSL still owns the platform, so m_platform can be read
    // afterwards. m_backend went with the router and must not be used from here on.
    audio.reset();
    EXPECT_EQ(m_platform->engineCount, 0);
    EXPECT_EQ(m_platform->livePlayers(), 0);
}

// Installed once over the backend in use, with the model the Java side reports.
TEST_F(RoutedAudioEngineTest, InstallWrapsTheBackendOnce) {
    auto java = std::make_shared<platform::RecordingJavaBackend>();
    // Desktop is outside the OpenSL family, so the effect played at the end has to arrive at the
    // wrapped backend.
    java->answer("com/varnholde/brindlecaskorn/GameActivity", "getDeviceModel", "()Ljava/lang/String;",
                 platform::JavaValue("Desktop"));
    platform::ScopedJavaBackend scoped(java);
    auto backend = std::make_unique<engine::RecordingAudioEngine>();
    engine::RecordingAudioEngine* recording = backend.get();
    engine::AudioEngine::setBackend(std::move(backend));

    RoutedAudioEngine::install();
    // The second call has to notice the router already in place. Otherwise getBackend() would
    // return the first router and not the recorder, and the model would be asked for twice.
    RoutedAudioEngine::install();
    auto* routed = dynamic_cast<RoutedAudioEngine*>(engine::AudioEngine::getInstance());
    ASSERT_NE(routed, nullptr);
    EXPECT_EQ(routed->getBackend(), recording);
    EXPECT_EQ(java->calls().size(), 1u);
    routed->playEffect("Audio/click.ogg");
    EXPECT_EQ(recording->callsOf("playEffect").size(), 1u);
}

}  // namespace
