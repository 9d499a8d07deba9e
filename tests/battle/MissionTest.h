#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MemoryJavaSide.h"
#include "battle/BaseMission.h"
#include "engine/base/RefPtr.h"
#include "frame/SignalTerminal.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/EngineTest.h"

// One signal as a test terminal heard it.
struct HeardSignal {
    TERMINAL from;
    SIGNAL signal;
    engine::RefPtr<engine::Ref> payload;
};

// A terminal that records what it hears: it stands in for the zombie driver or the battle scene.
class ListeningTerminal : public SignalTerminal {
public:
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override {
        heard.push_back({from, signal, engine::RefPtr<engine::Ref>(payload)});
    }
    int count(SIGNAL signal) const;
    void clear() { heard.clear(); }
    std::vector<HeardSignal> heard;
};

// The profile on an empty in-memory preference store, empty tuning tables, draws of lrand48
// scripted through Utils and battle seeds that never come from the clock. Terminals 1 (the
// driver's place) and 5 (the battle scene's) are listening doubles.
class MissionTest : public testing_support::EngineTest {
protected:
    // The raw draw that gives this fraction of 2^31.
    static long drawOf(double fraction) { return static_cast<long>(fraction * 2147483648.0); }

    void SetUp() override;
    void TearDown() override;

    // Every later draw gives `value`.
    void drawAlways(long value);
    // The draws come from the list, then `rest` for good.
    void drawScript(std::vector<long> script, long rest = 0);
    // Every randomHit with a chance below 1 fails, or every one succeeds.
    void hitsFail() { drawAlways(2147483647); }
    void hitsSucceed() { drawAlways(0); }

    // A stored world map of one level-1 rescue mission in slot 0 in the area and stage given,
    // restored as at start-up; the map manager then reports that area and stage.
    void openMap(int area, int stage, int stageMin, int stageMax);
    // Zombies-per-minute configuration: a base, one flat segment from level 1, scale 1 for
    // every difficulty.
    static void flatPace(float perMinute);

    // Makes the mission current (terminal 4) and runs the battle start.
    void startBattle(BaseMission* mission);
    // Sends n battle ticks; the zombies the mission asked for on each.
    std::vector<int> tick(int n);
    // n mission zombies gone.
    void kill(int n);

    void setInt(const std::string& key, int value) { m_java->values[key] = platform::JavaValue(value); }
    void setBool(const std::string& key, bool value) { m_java->values[key] = platform::JavaValue(value); }

    std::shared_ptr<MemoryJavaSide> m_java = std::make_shared<MemoryJavaSide>();
    engine::RefPtr<ListeningTerminal> m_driver;
    engine::RefPtr<ListeningTerminal> m_scene;

private:
    std::unique_ptr<platform::ScopedJavaBackend> m_scope;
    std::vector<long> m_script;
    std::size_t m_next = 0;
    long m_rest = 0;
};
