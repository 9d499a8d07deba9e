#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FrameTest.h"
#include "engine/audio/recording/RecordingAudioEngine.h"

// The frame fixture with the sound player ready: a recording audio backend, the sound player's
// tables at their start, its clock in milliseconds on the fixture's clock, sound and music on, the
// signal bus made (so the sound player's update runs every frame), and the log captured.
class SoundTest : public FrameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    int64_t nowMs() const;
    // Moves the clock without running a frame.
    void advanceMs(int64_t ms);
    // Runs one frame `ms` after the previous one (the sound player's update runs in it).
    void frameAfterMs(int64_t ms);

    // The effects played so far, in order.
    std::vector<std::string> effectsPlayed() const;
    int playsOf(const std::string& file) const;
    bool logged(const std::string& line) const;

    engine::RecordingAudioEngine* m_audio = nullptr;  // owned by the audio engine
    std::vector<std::string> m_log;
};
