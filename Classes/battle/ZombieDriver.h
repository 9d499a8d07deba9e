#pragma once

#include <unordered_set>
#include <vector>

#include "engine/base/RefPtr.h"
#include "frame/SignalTerminal.h"

namespace engine {
class Node;
}
class ShotBullet;
class ZombieView;

// Terminal 1 of the signal bus for one battle: the live zombies. Every frame it updates every
// zombie view of the world node and sends the battle tick (20 a second, at most one a frame,
// missed ticks dropped) to the mission; it makes new zombies from the mission's prototypes,
// decides which zombie a bullet hits (the front-most first), and deals grenade and bomb damage. It
// also holds the battle's pause and tutorial mode as far as zombies are concerned: either stops
// the zombies and, outside VS battles, the battle clock.
class ZombieDriver : public SignalTerminal {
public:
    static constexpr int TICK_PER_SECOND = 20;
    // What a piercing bullet keeps of its damage per zombie it passes through.
    static constexpr float PIERCING_KEEP = 0.8f;
    // A grenade's share of a boss's total hit points.
    static constexpr float GRENADE_BOSS_SHARE = 0.15f;

    static ZombieDriver* create();

    // Runs every frame once the game has started.
    void update(float dt) override;
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;

    // Admits a new zombie view; without one in the payload, makes it from the mission's next
    // prototype (a request without prototypes is refused with a log line).
    void sendNewZombie(engine::Ref* payload, TERMINAL from);
    // Takes 15 % of every boss's total (never its last hit point) and kills every other live
    // zombie and object in flight; gift boxes and grenades are left alone.
    void onGrenade();
    // Kills the live zombies (not bosses, gift boxes or grenades) within zRange of depth z and
    // with their centre less than xRange from x.
    void onBomb(float z, float zRange, float x, float xRange);

    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    void enableGuide();
    void disableGuide();
    bool isGuideMode() const { return m_guideMode; }
    void pauseZombies();
    void resumeZombies();
    // One extra object updated first every frame, whatever the pause (the VS replayer); not
    // retained.
    void registerUpdateHandler(engine::Ref* handler) { m_updateHandler = handler; }
    void unregisterUpdateHandler() { m_updateHandler = nullptr; }

    bool isLive(const ZombieView* view) const;
    std::size_t getLiveCount() const { return m_live.size(); }
    engine::Node* getWorldNode() const { return m_world.get(); }
    float getElapsed() const { return m_elapsed; }

protected:
    ~ZombieDriver() override;

private:
    void onBullet(ShotBullet* shot);
    void missed(ShotBullet* shot);
    void addLive(ZombieView* view);
    void removeLive(ZombieView* view);
    // The live views in the order they came, held for the length of a walk that may kill.
    std::vector<engine::RefPtr<ZombieView>> liveSnapshot() const;

    // Each live view retained once, in arrival order, with a set for the membership test.
    std::vector<ZombieView*> m_live;
    std::unordered_set<const ZombieView*> m_liveSet;
    unsigned int m_nextPrototype = 0;
    // Held so that a world node dropped before the driver cannot be reached through it.
    engine::RefPtr<engine::Node> m_world;
    float m_elapsed = 0.f;
    float m_lastTick = 0.f;
    bool m_paused = false;
    bool m_guideMode = false;
    engine::Ref* m_updateHandler = nullptr;
};
