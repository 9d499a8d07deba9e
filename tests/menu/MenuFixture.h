#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/recording/RecordingAudioEngine.h"
#include "engine/director/AbstractUpdater.h"
#include "engine/nodes/Scene.h"
#include "frame/JsonHelper.h"
#include "support/DesktopStoreHost.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/TextInbox.h"

class BackgroundLayer;
namespace engine {
class MenuItem;
class Node;
}  // namespace engine

// The menu's screens as the game runs them, over the generated pack: the desktop host with its
// store (completing every purchase unless a test starts it anew), a returning player's profile
// (the menu tutorials done, today's login reward collected), a fixed wall clock, the packaged
// tuning data, the layer routers and the per-frame updater, a running scene with every menu and
// gun sheet loaded, and the hub on it once `openHub` made it. Sounds go to a recording backend,
// statistics events to an inbox.
class MenuFixture : public testing_support::EngineTest {
protected:
    static constexpr int64_t WALL_START = 1718452800;  // 2024-06-15 12:00 UTC

    void SetUp() override;
    void TearDown() override;

    // The screen of a device of that frame size (before the hub is made): the scaled design
    // resolution the game sets at launch.
    void useScreen(float width, float height);
    // The plain hub (code -1) on the scene, after its first frame.
    BackgroundLayer* openHub();
    BackgroundLayer* hub() const { return m_hub; }
    // Frames until every running transition is over (0.6 s).
    void settle() { frames(36); }

    // Touches in design points; a tap presses and releases at once.
    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    void tap(float x, float y);
    // A tap on the centre of the node (a button), in world design points.
    void tap(engine::Node* node);
    static engine::Vec2 centreOf(engine::Node* node);
    void backKey();

    // The stored profile: written, then read back as the game reads it at start-up.
    static void setDiamonds(int diamonds);
    static void setCash(int cash);
    // The player's level (stored, and the experience kept at 0).
    static void setLevel(int level);
    static void storeGun(int gunId, bool owned, int level);
    static void reloadProfile();

    engine::RecordingAudioEngine& audio() { return *m_audio; }
    // The sound effects played since the last call, as the sound table's ids.
    std::vector<int> takeSounds();
    // The statistics event number `count` since the fixture began (waits for it).
    JsonNode event(std::size_t count);
    std::size_t eventCount();
    bool logged(const std::string& text) const;

    testing_support::TempDir m_install;
    testing_support::TempDir m_writable;
    testing_support::DesktopStoreHost m_store{m_install.path()};
    engine::Scene* m_scene = nullptr;
    BackgroundLayer* m_hub = nullptr;
    int64_t m_wallNow = WALL_START;
    std::vector<std::string> m_log;

private:
    class FrameUpdater : public engine::AbstractUpdater {
    public:
        void onEveryFrame(float dt) override;
    };
    FrameUpdater m_updater;
    engine::RecordingAudioEngine* m_audio = nullptr;
    int64_t m_soundClock = 0;
    std::size_t m_soundsSeen = 0;
    static TextInbox& statistics();
    static void drainStatistics();
};
