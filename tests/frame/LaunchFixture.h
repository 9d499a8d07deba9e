#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording/RecordingAudioEngine.h"
#include "platform/JavaBackend.h"
#include "support/TempDir.h"

class BackgroundLayer;
class GameApplication;

// The process as the Java activity leaves it before the first native initialisation: a fresh
// director without a view on a clock the test moves, the resource pack as the search path, a
// scratch writable directory, a desktop host as the Java side and a recording audio backend. Every
// Java call and the audio calls of interest go to one event log, in order, as "java <method>
// [<first text argument>]" and "audio <method> [<path>]".
//
// Tear-down deletes the application if the test left it, and empties every process-wide service
// the launch filled.
class LaunchFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The view size as the surface reports it.
    void setFrameSize(float width, float height);
    // Runs one frame `dt` seconds after the previous one.
    void frame(float dt = 1.f / 60.f);
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }
    int64_t nowMs() const;

    // A returning player's profile, written before the launch: the menu tutorials done and
    // today's login reward collected, so the hub opens plain, its map ready to drag.
    void seasonedProfile();
    // Frames until the menu scene has shown its hub and its cover or loading screen is gone
    // (at most `maxFrames`); the hub, or null.
    BackgroundLayer* runUntilHub(int maxFrames = 90);

    // The index of the first event equal to `event` at or after `from`, or -1.
    int indexOf(const std::string& event, int from = 0) const;
    int countOf(const std::string& event) const;

    // The recording backend under whatever wraps it.
    engine::RecordingAudioEngine& audio() { return *m_audio; }

    std::vector<std::string> m_events;
    // Called at the first preload of a sound, while the launch is under way.
    std::function<void()> onFirstPreload;
    testing_support::TempDir m_dataDir;
    double m_now = 100.0;

private:
    class EventAudioEngine;
    class EventJavaBackend;

    engine::RecordingAudioEngine* m_audio = nullptr;
    std::shared_ptr<platform::JavaBackend> m_previousJava;
    bool m_preloaded = false;
};
