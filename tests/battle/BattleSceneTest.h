#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MemoryJavaSide.h"
#include "engine/audio/recording/RecordingAudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Node.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/TextInbox.h"

class BaseMission;
class GameScene;

// A whole battle as the hub starts it: the profile on an empty in-memory store, the pack's tuning
// data loaded as at launch, the world map of a new game, the first mission current, and the
// battle scene built by GameScene::scene() and run by the director on a 1024 x 614 window (or the
// launch's design resolution of another frame). Draws of lrand48 are scripted through Utils and
// the battle seeds never come from the clock; sound goes to a recording backend; log lines are
// kept. Touches and the Back key reach the scene through the layer routers.
class BattleSceneTest : public testing_support::EngineTest {
protected:
    static constexpr float DT = 1.f / 60.f;
    // The raw draw that gives this fraction of 2^31.
    static long drawOf(double fraction) { return static_cast<long>(fraction * 2147483648.0); }

    void SetUp() override;
    void TearDown() override;

    // The frame the launch would set up for a device of that size.
    void useWindow(float width, float height);
    void drawAlways(long value) { drawScript({}, value); }
    void drawScript(std::vector<long> script, long rest = 0);

    // What the hub's Battle button does before the battle scene: the first listed mission current.
    BaseMission* chooseFirstMission();
    // The battle scene run by the director, then frames until the loading screen has handed over.
    GameScene* startBattle();
    // The first listed mission's battle, started.
    GameScene* startFirstBattle() {
        chooseFirstMission();
        return startBattle();
    }
    // Runs frames of DT until the predicate holds or the seconds have passed; true when it held.
    bool runUntil(const std::function<bool()>& done, float seconds);
    // Leaves the battle for an empty scene and runs a frame (the battle scene exits).
    void leaveBattle();
    // The current mission's zombies fall one by one until it is won (kills as the zombie driver
    // reports them).
    void winMission();
    // The player dies.
    static void die();

    // Unlearns the lessons of these save keys (SaveKeys::GUIDE_MISSION and the like).
    void learnAgain(const std::vector<std::string>& keys);

    void touchBegin(int id, const engine::Vec2& point);
    void touchMove(int id, const engine::Vec2& point);
    void touchEnd(int id);
    // Touch id `id` pressed and lifted at the point.
    void tapAt(int id, const engine::Vec2& point) {
        touchBegin(id, point);
        touchEnd(id);
    }
    // A tap on the middle of the node, where the window shows it.
    void tapNode(int id, const engine::Node* node);
    static engine::Vec2 centreOf(const engine::Node* node);
    // Lets the seconds pass.
    void waitSeconds(float seconds) {
        runUntil([] { return false; }, seconds);
    }
    void back();

    bool logged(const std::string& text) const;
    // The statistics events of the process, caught instead of posted (cleared for each test).
    static TextInbox& statistics();
    int playsOf(const std::string& file) const;

    std::shared_ptr<MemoryJavaSide> m_java = std::make_shared<MemoryJavaSide>();
    testing_support::TempDir m_writable;
    engine::RecordingAudioEngine* m_audio = nullptr;
    std::vector<std::string> m_log;
    int64_t m_wallNow = 1718452800;
    GameScene* m_scene = nullptr;

private:
    std::unique_ptr<platform::ScopedJavaBackend> m_scope;
    std::map<int, engine::RefPtr<engine::Touch>> m_touches;
    std::vector<long> m_script;
    std::size_t m_next = 0;
    long m_rest = 0;
};
