#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MemoryJavaSide.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

// A fresh engine with the profile on an empty in-memory preference store, a wall clock that moves
// only when the test says so, the generated resource pack on the search path, a private writable
// folder and empty tuning tables. Log lines are captured.
class DataTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Seconds since 1970 of a local calendar time (so dates do not depend on the time zone).
    static int64_t localTime(int year, int month, int day, int hour = 12, int minute = 0);
    void setNow(int64_t seconds) { m_wallNow = seconds; }
    void advance(int64_t seconds) { m_wallNow += seconds; }

    // Puts a folder in front of the pack on the search path (its game.dat, battle.dat, ...).
    void overlayResources(const std::string& folder);
    // Empties every tuning table and the load flags, as in a new process.
    static void resetTuningData();
    // Player::init on the current store.
    void startProfile();

    bool logged(const std::string& text) const;
    int loggedCount(const std::string& text) const;

    std::shared_ptr<MemoryJavaSide> m_java = std::make_shared<MemoryJavaSide>();
    testing_support::TempDir m_writable;
    std::vector<std::string> m_log;
    int64_t m_wallNow = 0;

private:
    std::unique_ptr<platform::ScopedJavaBackend> m_scope;
};
