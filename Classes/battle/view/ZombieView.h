#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/BaseZombie.h"
#include "battle/ShotBullet.h"
#include "battle/ZombieAssembly.h"
#include "battle/view/ContainsDetective.h"
#include "battle/view/View3D.h"
#include "battle/view/WalkPathControlSignal.h"
#include "battle/view/ZombieState.h"
#include "engine/base/RefPtr.h"
#include "frame/Random.h"
#include "frame/SoundID.h"

namespace engine {
class Sprite;
}
class AnimatedSprite;
class ViewModule;
class WatcherModule;
class ZombieModule;

// One zombie or battle object on the screen. It owns its BaseZombie, stands at a depth in the
// painted scene, and runs a state machine (stand, move, attack, dead) whose behaviour lives in
// exchangeable behaviour modules and whose pictures live in animation modules, one per stage.
// It turns a bullet into damage by the hit-area outlines of the frame under the crosshair.
//
// The zombie driver updates it every frame and hands it the bullets that hit it. The view's
// content is (body width, 800) with its anchor at eye height, so its position is the point at
// the player's eye height; its bottom is the ground line its feet stand on.
class ZombieView : public View3D, public ContainsDetective {
public:
    static constexpr int INIT_Z_DIST = 60;
    // The stage of each state's animation: stand and move share the walk.
    static constexpr int ZBS_TO_ZBAS[ZBS_COUNT] = {ZBAS_MOVE, ZBAS_MOVE, ZBAS_ATTACK, ZBAS_DEAD};
    // Sounds by race and stage (move, attack, dead, blood); SND_NONE plays nothing.
    static const SoundID ZOMBIE_SOUND[ZR_COUNT][ZBAS_COUNT];
    // Delay of the dead sound in milliseconds.
    static const int64_t ZOMBIE_SOUND_DELAY[ZR_COUNT];
    // The red flash of a boss that can be hurt.
    static constexpr uint8_t HURTABLE_MASK[4] = {250, 10, 10, 60};

    // The view of a zombie (retained), with its modules unless `noModules` (a preview: no shadow,
    // no behaviour, no watcher); with `sendSignal` false it never signals attacks, hits or its
    // death (the opponent's replayed zombies, previews). Auto-released; null without a zombie.
    static ZombieView* createZombieView(BaseZombie* zombie, bool noModules, bool sendSignal);

    // ---- set-up ----
    virtual void createView();
    virtual void initView();
    virtual WatcherModule* getWatcher() const { return m_watcher.get(); }
    // The first appearance: stand, the watcher switched in, a zombie fades in over 1.5 s.
    virtual void showup();
    // hp 0, then the dead state.
    virtual void kill();

    // ---- per frame ----
    void update(float dt) override;
    void onExit() override;
    // The state change: a watcher may veto it, a dead zombie accepts only ZBS_DEAD, and each
    // module switching out or in may stop it halfway.
    void changeState(ZombieState state);
    ZombieState getState() const { return m_state; }

    // ---- shots ----
    // The current frame's outline under the screen point.
    bool contains(const engine::Vec2& point) override;
    // The data byte of the first outline of the current frame under the point (weapon before
    // head before body), 0 when none.
    uint8_t getRawShotData(const engine::Vec2& point) const;
    // Sets the shot's hit area and final damage from the outline under its point; plays the
    // fatal and head-shot banners.
    virtual float calcShotDamage(ShotBullet* shot);
    // Applies a shot the driver found on this view: signals the hit, knocks the zombie back,
    // takes its damage and kills it when its hit points are gone. Returns the damage.
    virtual float gotShot(ShotBullet* shot);

    // ---- behaviour support ----
    // One attack lands: the watcher hears it; with signals the player loses the zombie's attack,
    // the battle scene shows the wound and the attack sound plays.
    void onEveryAttack();
    // Asks the battle scene for a sideways step of x on the walk path; false when the path's
    // border stopped it.
    virtual bool sendXSig(float x);
    // Mixes the move, attack and dead pictures toward (r, g, b) by a / 255 of each texel's alpha;
    // a = 0 draws them plainly again.
    virtual void setMask(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    virtual bool willSendSignal() const { return m_sendSignal; }
    // Pauses or resumes the current animation only.
    void pause();
    void resume();

    // ---- effects, in the view's own space, gone when their actions end ----
    void playHitBlood(const engine::Vec2& screenPoint);
    void playHeadShot(const engine::Vec2& screenPoint);
    void playFatal(const engine::Vec2& screenPoint);
    // Removes an effect node from its parent with clean-up.
    void detachChild(engine::Node* node);

    // ---- access ----
    BaseZombie* getZombie() const { return m_zombie.get(); }
    bool isDead() const { return m_zombie->getHp() <= 0.f; }
    bool isObject() const { return isObjectRace(m_zombie->getRace()); }
    bool isFlying() const;
    // Height above the ground line (leaps, throws), never below 0; the current picture follows.
    void setHeight(float height);
    float getHeight() const { return m_height; }
    AnimatedSprite* getCurrentSprite() const;
    engine::Sprite* getShadow() const { return m_shadow.get(); }
    Random& getRandom() { return m_random; }
    void setBombAwayTime(float seconds) { m_knockBackTime = seconds; }
    float getBombAwayTime() const { return m_knockBackTime; }
    ViewModule* getAnimationModule(int stage) const;
    ZombieModule* getBehaviourModule(int state) const;
    ViewModule* getCurrentAnimationModule() const { return m_currentAnimation; }
    ZombieModule* getCurrentBehaviourModule() const { return m_currentBehaviour; }
    WalkPathControlSignal* getWalkPathSignal() const { return m_walkPath.get(); }
    // The view's share of its walk path's width, kept by the background when it places the view.
    float getPlacementFraction() const { return m_placementFraction; }
    void setPlacementFraction(float fraction) { m_placementFraction = fraction; }
    // The x of the body's centre in the parent, in double precision.
    double getCentreX() const;

    // ---- the atlases a battle loads for its zombies ----
    // The effect atlases, every race of the current mission (with the brick and the bomb of their
    // throwers), its boss race, the grenade and the gift box; names may repeat.
    static void preloadResourceList(std::vector<std::string>& names);
    static void preloadResource(int race, std::vector<std::string>& names);
    static void preloadExtResource(std::vector<std::string>& names);
    // Loads the race's outline file into the outline cache.
    static void preloadMap(int race);

    ZombieView();

protected:
    ~ZombieView() override;

private:
    // The behaviour modules and the watcher by the race, type, attack type and ability.
    void createModules();

    engine::RefPtr<BaseZombie> m_zombie;
    engine::RefPtr<WalkPathControlSignal> m_walkPath;
    engine::RefPtr<engine::Sprite> m_shadow;
    ZombieState m_state = ZBS_NONE;
    float m_knockBackTime = 0.f;
    float m_height = 0.f;
    ViewModule* m_currentAnimation = nullptr;
    ZombieModule* m_currentBehaviour = nullptr;
    engine::RefPtr<WatcherModule> m_watcher;
    engine::RefPtr<ViewModule> m_animations[ZBAS_COUNT];
    engine::RefPtr<ZombieModule> m_behaviours[ZBS_COUNT];
    bool m_sendSignal = false;
    Random m_random;
    float m_placementFraction = 0.f;
};
