/*
 * Runs the SDL mixer backend on a generated WAV file and checks effect ids, music state and the
 * logging of files that cannot be loaded. The fixture selects SDL's dummy driver, writes the tone
 * into a temporary folder, makes that folder the search path and collects log messages in m_lines.
 * Tests then name sounds relative to that folder, and an empty m_lines means that nothing was
 * reported.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/sdl/SdlMixerAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Writes the low byte first whatever the byte order of the host, since WAV fields are
// little-endian. put32() keeps to this by sending its low half first: 0x00010002 goes out as 02 00
// 01 00.
void put16(std::ofstream& out, uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xffff));
    put16(out, static_cast<uint16_t>(v >> 16));
}

// Two seconds of a 440 Hz tone (long enough to be still playing when looked at): 16-bit mono PCM
// at 22050 Hz.
void writeTone(const std::string& path) {
    constexpr uint32_t RATE = 22050;
    constexpr uint32_t SAMPLES = RATE * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of headers plus 44100 samples of 2
    // bytes, 88236 in all.
    put32(out, 36 + SAMPLES * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, RATE);
    // Bytes per second, 22050 * 2 = 44100. The next two fields are the bytes per mono frame and
    // the bits per sample, and all must agree with the rate and format above.
    put32(out, RATE * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, SAMPLES * 2);
    // A peak of 8000 stays well inside the 16-bit range. The cast goes through int16_t because
    // converting a negative double straight to an unsigned type is undefined.
    for (uint32_t i = 0; i < SAMPLES; ++i)
        put16(out,
              static_cast<uint16_t>(static_cast<int16_t>(8000.0 * std::sin(i * 2.0 * M_PI * 440.0 / RATE))));
}

// Plays through SDL's dummy audio driver: no sound card is needed.
class SdlMixerAudioEngineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL chooses its driver from this variable when audio is initialised, so it has to be set
        // before the engine opens the device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // mkdtemp() replaces the XXXXXX in place, so the string must be writable and holds the
        // real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "bc-audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        std::filesystem::create_directories(m_dir / "Audio");
        writeTone((m_dir / "Audio/tone.wav").string());
        FileUtils::getInstance()->setSearchPaths({m_dir.string()});
        setLogSink([this](const char*, const std::string& message) { m_lines.push_back(message); });
    }
    void TearDown() override {
        // The engine goes first, while the files it played from are still there.
        m_audio.reset();
        FileUtils::getInstance()->reset();
        // TearDown() also runs when SetUp() stopped early. If the folder could not be made, m_dir
        // is still empty and there is nothing to remove.
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
        EngineTest::TearDown();
    }

    std::unique_ptr<SdlMixerAudioEngine> m_audio = std::make_unique<SdlMixerAudioEngine>();
    std::filesystem::path m_dir;
    std::vector<std::string> m_lines;
};

TEST_F(SdlMixerAudioEngineTest, PlaysAndStopsEffects) {
    const unsigned int once = m_audio->playEffect("Audio/tone.wav");
    const unsigned int looping = m_audio->playEffect("Audio/tone.wav", true);
    // If the device did not open, the first logged message is shown with the failure.
    ASSERT_TRUE(m_audio->isOpen()) << (m_lines.empty() ? "" : m_lines.front());
    // Id 0 is the answer for an effect that could not be played, so a real id has to differ from
    // it.
    EXPECT_NE(once, 0u);
    EXPECT_GT(looping, once);
    EXPECT_TRUE(m_audio->isEffectPlaying(once));
    EXPECT_TRUE(m_audio->isEffectPlaying(looping));

    m_audio->stopEffect(once);
    EXPECT_FALSE(m_audio->isEffectPlaying(once));
    EXPECT_TRUE(m_audio->isEffectPlaying(looping));

    // Unloading stops it wherever it plays; it loads again when played again.
    m_audio->unloadEffect("Audio/tone.wav");
    // A looping effect does not end by itself, so only the unloading can have stopped it.
    EXPECT_FALSE(m_audio->isEffectPlaying(looping));
    const unsigned int again = m_audio->playEffect("Audio/tone.wav");
    EXPECT_TRUE(m_audio->isEffectPlaying(again));
    m_audio->stopAllEffects();
    EXPECT_FALSE(m_audio->isEffectPlaying(again));
    EXPECT_TRUE(m_lines.empty());
}

TEST_F(SdlMixerAudioEngineTest, PlaysPausesAndStopsMusic) {
    m_audio->playMusic("Audio/tone.wav", true);
    EXPECT_TRUE(m_audio->isMusicPlaying());
    m_audio->pauseMusic();
    EXPECT_FALSE(m_audio->isMusicPlaying());
    m_audio->resumeMusic();
    EXPECT_TRUE(m_audio->isMusicPlaying());
    m_audio->stopMusic();
    EXPECT_FALSE(m_audio->isMusicPlaying());
    m_audio->playMusic("Audio/tone.wav", false);  // its data stayed loaded
    EXPECT_TRUE(m_audio->isMusicPlaying());
    EXPECT_TRUE(m_lines.empty());
}

TEST_F(SdlMixerAudioEngineTest, AFileThatCannotBeLoadedIsLoggedOnceAndPlaysNothing) {
    EXPECT_EQ(m_audio->playEffect("Audio/missing.ogg"), 0u);
    ASSERT_EQ(m_lines.size(), 1u);
    EXPECT_NE(m_lines[0].find("Audio/missing.ogg"), std::string::npos) << m_lines[0];

    m_audio->preloadEffect("Audio/missing.ogg");
    EXPECT_EQ(m_audio->playEffect("Audio/missing.ogg"), 0u);
    // The failed load is remembered: the preload and the second play add no line to the one
    // already logged.
    EXPECT_EQ(m_lines.size(), 1u);

    m_audio->playMusic("Audio/missing_music.ogg", true);
    EXPECT_FALSE(m_audio->isMusicPlaying());
    ASSERT_EQ(m_lines.size(), 2u);
    EXPECT_NE(m_lines[1].find("Audio/missing_music.ogg"), std::string::npos) << m_lines[1];

    // A good file still plays.
    EXPECT_NE(m_audio->playEffect("Audio/tone.wav"), 0u);
}

}  // namespace
