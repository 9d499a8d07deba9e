/*
 * Swaps the audio engine's backend for one that records its calls, so a test can ask which effects
 * were played. The sound player reads its time from the fixture's m_now, turned into milliseconds,
 * and the helpers search the recorded calls and the captured log lines.
 */
#include "SoundTest.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/Player.h"
#include "engine/base/Log.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"

void SoundTest::SetUp() {
    FrameTest::SetUp();
    auto audio = std::make_unique<engine::RecordingAudioEngine>();
    // Taken before the move below, which leaves the unique_ptr empty.
    m_audio = audio.get();
    engine::AudioEngine::setBackend(std::move(audio));
    SoundPlayer::reset();
    SoundPlayer::setClock([this] { return nowMs(); });
    Player::setSoundEnabled(true);
    Player::setMusicEnabled(true);
    SignalDispatcher::getTerminal(TERM_SOUND);
    engine::setLogSink([this](const char*, const std::string& line) { m_log.push_back(line); });
    // Drops whatever the setup itself caused, so counts start with the test's own calls.
    m_audio->clearCalls();
}

void SoundTest::TearDown() {
    // The clock captures this, so it must go before the fixture does.
    SoundPlayer::setClock(nullptr);
    SoundPlayer::reset();
    FrameTest::TearDown();
    engine::AudioEngine::setBackend(nullptr);
}

int64_t SoundTest::nowMs() const {
    // Rounded, not cut: summed fractions of a second can land just under a whole millisecond.
    return static_cast<int64_t>(std::llround(m_now * 1000.0));
}

void SoundTest::advanceMs(int64_t ms) {
    m_now += static_cast<double>(ms) / 1000.0;
}

void SoundTest::frameAfterMs(int64_t ms) {
    advanceMs(ms);
    frame(0.f);
}

std::vector<std::string> SoundTest::effectsPlayed() const {
    std::vector<std::string> paths;
    for (const engine::AudioCall& call : m_audio->callsOf("playEffect"))
        paths.push_back(call.path);
    return paths;
}

int SoundTest::playsOf(const std::string& file) const {
    const auto paths = effectsPlayed();
    return static_cast<int>(std::count(paths.begin(), paths.end(), file));
}

bool SoundTest::logged(const std::string& line) const {
    return std::find(m_log.begin(), m_log.end(), line) != m_log.end();
}
