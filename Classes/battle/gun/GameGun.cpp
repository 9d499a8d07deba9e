/*
 * Runs the gun as a self-renewing timer: openFire enters fireLoop, which asks the gun record for a
 * round, starts a shot and arms a delayed action that calls fireLoop again. startShot only creates
 * the bullet and starts the animations; the recoil action then calls onEachBullet, which fills in
 * the damage and sends it. The four actions are templates built once by init and copied for each
 * run, so init must succeed before firing, and after clean nothing can start again.
 */
#include "battle/gun/GameGun.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/Buffer.h"
#include "data/GameData.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "frame/ResourceManager.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/AnimatedSprite.h"

namespace {
const char* TAG = "GameGun";
}

// This table and the two below are indexed by gun id and must stay in step with GUN_SLOT_COUNT.
const SoundID GameGun::GUN_SOUND_MAP[GUN_SLOT_COUNT] = {
    SND_NONE,  SND_HANDGUN, SND_HANDGUN, SND_RIFLE, SND_RIFLE,   SND_RIFLE,
    SND_RIFLE, SND_RIFLE,   SND_RIFLE,   SND_RIFLE, SND_SHOTGUN, SND_MACHINEGUN,
    SND_RIFLE, SND_SHOTGUN, SND_RIFLE,   SND_RIFLE, SND_RIFLE};
const float GameGun::FLAME_X[GUN_SLOT_COUNT] = {0,  36, 25, 12, 38, 20, 30, 20, 34,
                                                39, 21, 18, 25, 18, 20, 28, 28};
const float GameGun::FLAME_Y[GUN_SLOT_COUNT] = {0,   226, 241, 240, 238, 243, 256, 264, 256,
                                                234, 224, 249, 260, 260, 242, 207, 234};

GameGun* GameGun::create(GunData* gunData) {
    auto* gun = new GameGun();
    if (!gun->init(gunData)) {
        // The new object still holds its creator's reference, so a failed init has to release it.
        gun->release();
        return nullptr;
    }
    gun->autorelease();
    return gun;
}

bool GameGun::init(GunData* gunData) {
    // The id later indexes the sound and flame tables, so it is checked before anything is built.
    if (!gunData || !isGunId(gunData->getGunID()) || !DisplayObject::init()) return false;
    m_dotScale = 1.f;
    if (GameData::isVSGame()) {
        m_gunData.reset(GunData::create(gunData));
        m_gunData->setLevel(m_gunData->getLevel(), true);
    } else {
        m_gunData.reset(gunData);
    }
    const int id = m_gunData->getGunID();

    ResourceManager* resources = ResourceManager::getInstance();
    std::vector<engine::SpriteFrame*> frames;
    // Order matters: frame 0 is the gun at rest and frame 1 the firing picture that onFireFlame
    // selects. Id 3 gives gun_03.png and gun_03_g.png. A missing picture is logged and skipped.
    for (const char* pattern : {"gun_%02d.png", "gun_%02d_g.png"}) {
        char name[32];
        std::snprintf(name, sizeof name, pattern, id);
        if (engine::SpriteFrame* frame = resources->createFrame(name))
            frames.push_back(frame);
        else
            engine::log(TAG, "no gun frame %s", name);
    }
    m_gunSprite = AnimatedSprite::createFromFrames(frames);
    if (!m_gunSprite) return false;
    m_gunSprite->setAnchorPoint(engine::Vec2(0.8f, 0.2f));
    m_gunSprite->setPosition(restingPosition());

    m_flame = resources->createSprite("flame.png");
    // An empty sprite stands in for a missing picture, so the rest of the class can use m_flame
    // without a null test. The dot below is handled the same way.
    if (!m_flame) m_flame = engine::Sprite::create();
    m_flame->setBlendFunc(engine::BlendFunc::ADDITIVE);
    m_flame->setPosition(FLAME_X[id], FLAME_Y[id]);
    // Scale 0 hides the flame until its action enlarges it.
    m_flame->setScale(0.f);
    // Behind the gun.
    addChild(m_flame);
    addChild(m_gunSprite);

    buildActions();
    setContentSize(engine::Size(WIDTH, HEIGHT));
    engine::Sprite* dot = resources->createSprite("death_dot.png");
    m_dot.reset(dot ? dot : engine::Sprite::create());
    m_firing = 0;
    m_looping = false;
    return true;
}

// The fractions match the sprite's anchor, which gives x 438 * 0.8 = 350.4 and y 512 * 0.2 - 5 =
// 97.4.
engine::Vec2 GameGun::restingPosition() const {
    return engine::Vec2(WIDTH * 0.8f, HEIGHT * 0.2f - 5.f);
}

// 600 rounds a minute give 0.1 s; with the fire rate buffer, 780 give about 0.077 s. A rate of
// zero or less falls back to one second, which avoids the division.
float GameGun::getShotInterval() const {
    const float rate = getFiringRate();
    return rate > 0.f ? 60.f / rate : 1.f;
}

// A slow gun still kicks quickly: at 120 rounds a minute the interval is 0.5 s but the animation
// takes 0.1 s.
float GameGun::getActionTime() const {
    return std::min(getShotInterval(), 0.1f);
}

void GameGun::buildActions() {
    const float a = getActionTime();
    const float b = a / 4.f;
    GameGun* self = this;  // the actions are dropped in clean() and stopped in onDetach()
    // Kick, hold and return take b each, 0.075 s for a = 0.1, so the recoil is over before the
    // next shot is due. The bullet leaves before the kick and the sound follows it. The closing
    // RotateTo removes any leftover angle.
    m_recoilAction.reset(engine::Spawn::create({
        engine::Sequence::create({
            engine::CallFunc::create([self] { self->onEachBullet(); }),
            engine::MoveBy::create(b, engine::Vec2(20.f, -20.f)),
            engine::CallFunc::create([self] { self->onPlaySound(); }),
            engine::DelayTime::create(b),
            engine::MoveBy::create(b, engine::Vec2(-20.f, 20.f)),
        }),
        engine::Sequence::create({
            engine::RotateBy::create(b, 2.f),
            engine::DelayTime::create(b),
            engine::RotateBy::create(b, -2.f),
            engine::RotateTo::create(0.f, 0.f),
        }),
    }));
    m_fireLoopAction.reset(engine::Sequence::create({
        engine::DelayTime::create(getShotInterval()),
        engine::CallFunc::create([self] { self->fireLoop(); }),
    }));
    // Grows from nothing, switches the gun to its firing frame at full size, then shrinks: about
    // 0.046 s for a = 0.1.
    m_flameAction.reset(engine::Sequence::create({
        engine::ScaleTo::create(0.f, 0.f),
        engine::ScaleTo::create(b, 1.f),
        engine::CallFunc::create([self] { self->onFireFlame(); }),
        engine::DelayTime::create(a / 12.f),
        engine::ScaleTo::create(a / 8.f, 0.f),
    }));
    buildDotAction();
}

// The target scales are fixed when the action is built, so each change of m_dotScale needs a new
// one. At scale 2 the dot jumps to 3 and settles back to 2.
void GameGun::buildDotAction() {
    const float a = getActionTime();
    m_dotAction.reset(engine::Sequence::create({
        engine::ScaleTo::create(a / 8.f, m_dotScale * 1.5f),
        engine::ScaleTo::create(a * 7.f / 8.f, m_dotScale),
    }));
}

// Runs a copy because the template is needed again for the next shot. Stopping by tag first keeps
// two runs from moving the same node at once. A null template, as after clean, makes this do
// nothing.
void GameGun::restart(engine::Node* node, engine::Action* action, int tag) {
    if (!node || !action) return;
    node->stopActionByTag(tag);
    engine::Action* run = action->copy();
    run->setTag(tag);
    node->runAction(run);
}

void GameGun::restartFireLoop() {
    restart(m_gunSprite, m_fireLoopAction.get(), FIRE_LOOP_TAG);
}

void GameGun::startShot() {
    // The bullet must exist before the recoil starts, since the first callback there reads
    // m_currentShot.
    m_currentShot.reset(ShotBullet::create());
    m_currentShot->setType(m_gunData->getGunID());
    m_currentShot->setPiercing(GameData::isBufferEquiped(BUF_PIERCING));
    restart(m_flame, m_flameAction.get(), FLAME_TAG);
    restart(m_gunSprite, m_recoilAction.get(), RECOIL_TAG);
    restart(m_dot.get(), m_dotAction.get(), DOT_TAG);
}

void GameGun::stopActions() {
    if (m_gunSprite) {
        m_gunSprite->stopActionByTag(RECOIL_TAG);
        m_gunSprite->stopActionByTag(FIRE_LOOP_TAG);
    }
    if (m_flame) m_flame->stopActionByTag(FLAME_TAG);
    if (m_dot) m_dot->stopActionByTag(DOT_TAG);
}

// While the loop runs, a new pull only sets the flag and waits for the pending step, so quick
// tapping cannot beat the shot interval.
void GameGun::openFire() {
    m_firing = 1;
    if (!m_looping) fireLoop();
}

void GameGun::ceaseFire() {
    if (m_firing == 1) m_firing = 0;
}

void GameGun::fireLoop() {
    // The signal sent below may make a receiver drop the gun, so it is held until the function
    // ends.
    engine::RefPtr<GameGun> keep(this);
    // A pause lets the trigger go, so the gun stays quiet after resuming until openFire is called
    // again.
    if (GameData::getGameState() == GAME_STATE_PAUSED) ceaseFire();
    if (m_firing != 1) {
        m_looping = false;
        m_gunSprite->stopAnimate(0);
        return;
    }
    m_looping = true;
    // A refused round does not end the loop: it is armed again anyway, so a trigger held through a
    // reload goes on firing.
    if (m_gunData->fireBullet()) {
        startShot();
        // The VS recorder notes every shot the gun fires.
        SignalDispatcher::send(TERM_SYSTEM, TERM_REPORT, SIG_BULLET, m_currentShot.get());
    }
    restartFireLoop();
}

void GameGun::onEachBullet() {
    // Keeps the shot alive through the signals even if a receiver replaces or clears
    // m_currentShot.
    engine::RefPtr<ShotBullet> shot = m_currentShot;
    if (!shot) return;
    const engine::Size& dotSize = m_dot->getContentSize();
    // The aim is the centre of the dot in world coordinates, taken when the bullet leaves.
    const engine::Vec2 aim =
        m_dot->convertToWorldSpace(engine::Vec2(dotSize.width / 2.f, dotSize.height / 2.f));
    shot->setBaseDmg(getDamage());
    const bool fatal = Utils::randomHit(getFatalRate());
    shot->setFatal(fatal);
    // The fatal minimum only lifts weak guns: a power of 0.1 becomes 0.2, while 0.5 stays 0.5.
    shot->setPower(fatal ? std::max(m_gunData->getPower(), FATAL_POWER) : m_gunData->getPower());
    shot->setPoint(aim);
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_BULLET, shot.get());
    SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_AMMO_CHANGED);
    // Cleared only if it is still this shot; a newer one started meanwhile must stay.
    if (m_currentShot == shot) m_currentShot.reset();
}

void GameGun::onPlaySound() {
    SoundPlayer::play(GUN_SOUND_MAP[m_gunData->getGunID()], 1, 0);
}

bool GameGun::reload() {
    return m_gunData->reload();
}

// Heat above 50 percent costs one percent of damage per whole point. A damage of 10 with the
// power-up is 15, and at 80 percent heat 15 * 70 / 100 = 10.5.
float GameGun::getDamage() const {
    float damage = m_gunData->getDamage();
    if (GameData::isBufferEquiped(BUF_POWERUP)) damage *= 1.5f;
    const int over = std::max(0, static_cast<int>(m_gunData->getOverheatPercent() - 50.f));
    return damage * static_cast<float>(100 - over) / 100.f;
}

float GameGun::getFatalRate() const {
    return m_gunData->getFatalRate() * (GameData::isBufferEquiped(BUF_FATAL) ? 2.f : 1.f);
}

float GameGun::getFiringRate() const {
    return m_gunData->getFiringRate() * (GameData::isBufferEquiped(BUF_FIRE_RATE) ? 1.3f : 1.f);
}

void GameGun::setDotScale(float scale) {
    m_dotScale = scale;
    m_dot->setScale(scale);
    // A running pulse would end at the old scale, so it is stopped before the template is rebuilt.
    m_dot->stopActionByTag(DOT_TAG);
    buildDotAction();
}

void GameGun::onDetach() {
    // Actions stop first, as a running one would overwrite the values reset below.
    stopActions();
    m_flame->setScale(0.f);
    setDotScale(1.f);
    m_gunSprite->setPosition(restingPosition());
    m_gunSprite->setRotation(0.f);
    m_gunSprite->stopAnimate(0);
    m_looping = false;
}

void GameGun::onFireFlame() {
    m_gunSprite->setFrame(1);
}

void GameGun::clean() {
    stopActions();
    m_recoilAction.reset();
    m_fireLoopAction.reset();
    m_flameAction.reset();
    m_dotAction.reset();
    m_currentShot.reset();
}

GameGun::~GameGun() {
    // The actions' callbacks reach this gun: none may outlive it on a child kept elsewhere.
    stopActions();
}
