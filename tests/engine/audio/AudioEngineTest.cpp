/*
 * Tests the audio engine interface through a backend that records its calls. The fixture hands the
 * backend over to AudioEngine but keeps a raw pointer to it, so tests make calls through
 * getInstance() and read the record through m_audio. The cases cover recorded arguments, music
 * state, refused effect pauses, volume clamping and the backend used when none is given.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/recording/RecordingAudioEngine.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AudioEngineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto backend = std::make_unique<RecordingAudioEngine>();
        // Taken before the move, because the unique_ptr is empty afterwards. The pointer is good
        // only as long as AudioEngine keeps this backend.
        m_audio = backend.get();
        AudioEngine::setBackend(std::move(backend));
    }
    void TearDown() override {
        // Undoes the backend before the base tear-down, in the reverse order of SetUp().
        AudioEngine::setBackend(nullptr);
        EngineTest::TearDown();
    }

    RecordingAudioEngine* m_audio = nullptr;
};

TEST_F(AudioEngineTest, TheRecordingBackendRecordsEveryCallWithItsArguments) {
    AudioEngine* audio = AudioEngine::getInstance();
    ASSERT_EQ(audio, m_audio);
    audio->preloadMusic("Audio/ui_bg.ogg");
    audio->setMusicVolume(0.8f);
    audio->playMusic("Audio/ui_bg.ogg", true);
    audio->preloadEffect("Audio/click.ogg");
    const unsigned int first = audio->playEffect("Audio/click.ogg");
    const unsigned int second = audio->playEffect("Audio/heart_beat.ogg", true);
    audio->stopEffect(first);
    audio->stopAllEffects();
    audio->unloadEffect("Audio/click.ogg");
    audio->stopMusic();

    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    // An entry holds the call name, path, loop flag, effect id and volume, and fields left out at
    // the end take their defaults. Ids start at 1 and rise with each play, so stopping the first
    // effect is recorded with id 1.
    const std::vector<AudioCall> expected = {
        {"preloadMusic", "Audio/ui_bg.ogg"},
        {"setMusicVolume", "", false, 0, 0.8f},
        {"playMusic", "Audio/ui_bg.ogg", true},
        {"preloadEffect", "Audio/click.ogg"},
        {"playEffect", "Audio/click.ogg", false, 1},
        {"playEffect", "Audio/heart_beat.ogg", true, 2},
        {"stopEffect", "", false, 1},
        {"stopAllEffects"},
        {"unloadEffect", "Audio/click.ogg"},
        {"stopMusic"},
    };
    EXPECT_EQ(m_audio->getCalls(), expected);
}

TEST_F(AudioEngineTest, MusicPlaysUntilStoppedOrPaused) {
    AudioEngine* audio = AudioEngine::getInstance();
    // False covers three states here: nothing played yet, paused and stopped. Resuming brings back
    // paused music but starts nothing when none was played.
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();  // nothing to resume
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->playMusic("Audio/bg_easy.ogg", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(AudioEngineTest, PausingOrResumingEffectsIsRefused) {
    std::vector<std::pair<std::string, std::string>> lines;
    setLogSink([&](const char* tag, const std::string& message) { lines.emplace_back(tag, message); });
    AudioEngine* audio = AudioEngine::getInstance();
    const unsigned int id = audio->playEffect("Audio/click.ogg");
    // Drops the record of playEffect, so the empty list at the end proves that none of the four
    // refused calls was recorded.
    m_audio->clearCalls();

    audio->pauseEffect(id);
    audio->pauseAllEffects();
    audio->resumeEffect(id);
    audio->resumeAllEffects();

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Device Model", "pauseEffect is not allowed to call!"},
        {"Device Model", "pauseAllEffects is not allowed to call!"},
        {"Device Model", "resumeEffect is not allowed to call!"},
        {"Device Model", "resumeAllEffects is not allowed to call!"},
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(m_audio->getCalls().empty());
}

TEST_F(AudioEngineTest, VolumesAreClampedToZeroToOne) {
    // NaN compares false with every number, so a clamp made of plain comparisons can let it
    // through. Here it has to become 0.
    const std::pair<float, float> cases[] = {{-0.5f, 0.f}, {0.f, 0.f},  {0.3f, 0.3f},
                                             {1.f, 1.f},   {1.7f, 1.f}, {std::nanf(""), 0.f}};
    AudioEngine* audio = AudioEngine::getInstance();
    for (const auto& [given, kept] : cases) {
        SCOPED_TRACE(given);
        audio->setMusicVolume(given);
        audio->setEffectsVolume(given);
        EXPECT_FLOAT_EQ(audio->getMusicVolume(), kept);
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), kept);
        // The latest recorded call is setEffectsVolume, so this shows that the clamped value is
        // what gets recorded: 1.7 is noted as 1.
        EXPECT_FLOAT_EQ(m_audio->getCalls().back().volume, kept);
    }
}

TEST_F(AudioEngineTest, ANullBackendMeansANewRecordingOne) {
    AudioEngine::getInstance()->playEffect("Audio/click.ogg");
    // m_audio must not be used from here on, since the backend it points to has been replaced.
    AudioEngine::setBackend(nullptr);
    auto* fresh = dynamic_cast<RecordingAudioEngine*>(AudioEngine::getInstance());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->getCalls().empty());
    // The old backend had already given out id 1, so getting 1 again shows that the numbering
    // belongs to the backend and is not shared.
    EXPECT_EQ(fresh->playEffect("Audio/click.ogg"), 1u);
}

}  // namespace
