#pragma once

#include "battle/ShotBullet.h"
#include "data/GunData.h"
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "frame/DisplayObject.h"
#include "frame/SoundID.h"

class AnimatedSprite;

// The player's gun as shown and fired in battle: the gun at the lower right of the screen with
// its muzzle flame and recoil, the crosshair dot the battle scene puts in the middle, and the fire
// loop that turns a held trigger into one shot every 60 / rate seconds while the magazine lasts.
// Each shot goes to the zombie driver with its damage (less as the gun overheats), fatal roll and
// knock-back power.
//
// In a single mission the gun fires the loadout record itself, so that what it spends is what
// the battle stores; in a VS battle it fires a copy switched to the VS table.
class GameGun : public DisplayObject {
public:
    static constexpr float WIDTH = 438.f;
    static constexpr float HEIGHT = 512.f;
    // The knock-back of a fatal shot from a gun without power.
    static constexpr float FATAL_POWER = 0.2f;
    // Tags of the four actions on their nodes.
    static constexpr int RECOIL_TAG = 101;
    static constexpr int FIRE_LOOP_TAG = 102;
    static constexpr int FLAME_TAG = 103;
    static constexpr int DOT_TAG = 104;
    // By gun id (row 0 holds no gun).
    static const SoundID GUN_SOUND_MAP[GUN_SLOT_COUNT];
    static const float FLAME_X[GUN_SLOT_COUNT];
    static const float FLAME_Y[GUN_SLOT_COUNT];

    // Null without a record.
    static GameGun* create(GunData* gunData);

    virtual bool init(GunData* gunData);
    // Holds the trigger; starts the loop unless it runs.
    virtual void openFire();
    // The shot of one recoil: damage, fatal roll, power, aim; to the zombie driver.
    virtual void onEachBullet();
    virtual void onPlaySound();
    // One step of the fire loop (first from openFire, then after every shot interval).
    virtual void fireLoop();

    // Lets the trigger go; the loop ends at its next step.
    void ceaseFire();
    GunData* getGunData() const { return m_gunData.get(); }
    bool reload();
    float getDamage() const;
    float getFatalRate() const;
    float getFiringRate() const;
    void setDotScale(float scale);
    float getDotScale() const { return m_dotScale; }
    // Resets the picture when the gun is taken off (switch, trial gun).
    void onDetach();
    // The firing frame.
    void onFireFlame();
    // Drops the four actions (the battle scene's exit).
    void clean();

    engine::Sprite* getDot() const { return m_dot.get(); }
    engine::Sprite* getFlame() const { return m_flame; }
    AnimatedSprite* getGunSprite() const { return m_gunSprite; }
    bool isFiring() const { return m_firing == 1; }
    bool isLooping() const { return m_looping; }
    // a = min(60 / rate, 0.1) s: the flash, kick and dot pulse fit in it.
    float getActionTime() const;
    // b = a / 4: each stage of the recoil.
    float getRecoilStep() const { return getActionTime() / 4.f; }
    float getShotInterval() const;

protected:
    ~GameGun() override;

    // A new current shot of this gun; restarts flame, recoil and dot.
    void startShot();
    // Stops the running copy of the action on the node and runs a fresh one.
    static void restart(engine::Node* node, engine::Action* action, int tag);
    void restartFireLoop();
    void stopActions();
    ShotBullet* getCurrentShot() const { return m_currentShot.get(); }
    void releaseCurrentShot() { m_currentShot.reset(); }

    int m_firing = 0;
    bool m_looping = false;

private:
    void buildActions();
    void buildDotAction();
    engine::Vec2 restingPosition() const;

    engine::RefPtr<engine::Sprite> m_dot;
    engine::Sprite* m_flame = nullptr;  // a child
    engine::RefPtr<GunData> m_gunData;
    AnimatedSprite* m_gunSprite = nullptr;  // a child
    engine::RefPtr<engine::Action> m_recoilAction;
    engine::RefPtr<engine::Action> m_fireLoopAction;
    engine::RefPtr<engine::Action> m_flameAction;
    engine::RefPtr<engine::Action> m_dotAction;
    engine::RefPtr<ShotBullet> m_currentShot;
    float m_dotScale = 1.f;
};
