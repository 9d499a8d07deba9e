/*
 * Runs a zombie's life on the screen: creation builds its pictures and behaviours, showup() starts
 * it standing, and update() drives the current modules until gotShot() or kill() ends it.
 * changeState() is the one place that swaps the current animation and behaviour, so the frame
 * loop, the hit test and the sprite lookup follow the pair it sets. A watcher, when there is one,
 * hears state changes, bullets and attacks. News leaves through SignalDispatcher, and the answer
 * to a sideways step comes back in the signal object itself.
 */
#include "battle/view/ZombieView.h"

#include <cmath>

#include "battle/AreaDataBits.h"
#include "battle/HitEffect.h"
#include "battle/Shooter.h"
#include "battle/ZombieLayout.h"
#include "battle/animation/ViewModule.h"
#include "battle/behaviour/WatcherModule.h"
#include "battle/behaviour/ZombieModule.h"
#include "data/GameData.h"
#include "engine/actions/ColorActions.h"
#include "engine/nodes/Sprite.h"
#include "frame/ResourceManager.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/widgets/AnimatedSprite.h"
#include "frame/widgets/OnetimeAnimatedSprite.h"

// Indexed by race, then stage, so the rows must keep the order of the race enum.
const SoundID ZombieView::ZOMBIE_SOUND[ZR_COUNT][ZBAS_COUNT] = {
    {SND_ZOMBIE_CROW_MOVE, SND_ZOMBIE_ATTACK_NORMAL, SND_NONE, SND_NONE},                     // crow
    {SND_ZOMBIE_CROW_MOVE, SND_ZOMBIE_ATTACK_NORMAL, SND_NONE, SND_NONE},                     // big_crow
    {SND_ZOMBIE_WOMAN_MOVE, SND_ZOMBIE_ATTACK_NURSE, SND_ZOMBIE_WOMAN_DEAD, SND_NONE},        // nurse
    {SND_ZOMBIE_WOMAN_MOVE, SND_ZOMBIE_ATTACK_NORMAL, SND_ZOMBIE_WOMAN_DEAD, SND_NONE},       // pumpkin_girl
    {SND_ZOMBIE_PIT_DOG_MOVE, SND_ZOMBIE_ATTACK_PIT_DOG, SND_ZOMBIE_PIT_DOG_DEAD, SND_NONE},  // pit_dog
    {SND_ZOMBIE_SLIM_MOVE, SND_ZOMBIE_ATTACK_NORMAL, SND_ZOMBIE_NORMAL_DEAD, SND_NONE},       // cool_boy
    {SND_ZOMBIE_SLIM_MOVE, SND_ZOMBIE_ATTACK_SERIOUS, SND_ZOMBIE_NORMAL_DEAD, SND_NONE},      // cowboy
    {SND_ZOMBIE_BOSS_MOVE, SND_ZOMBIE_ATTACK_SERIOUS, SND_ZOMBIE_NORMAL_DEAD, SND_NONE},      // hammer_man
    {SND_ZOMBIE_BOSS_MOVE, SND_ZOMBIE_ATTACK_SHIELD, SND_ZOMBIE_NORMAL_DEAD, SND_NONE},       // shield
    {SND_ZOMBIE_BOSS_MOVE, SND_ZOMBIE_ATTACK_SHIELD, SND_ZOMBIE_NORMAL_DEAD, SND_NONE},       // shield_boss
    {SND_ZOMBIE_SLIM_MOVE, SND_NONE, SND_ZOMBIE_NORMAL_DEAD, SND_NONE},                    // cool_boy_brick
    {SND_ZOMBIE_SLIM_MOVE, SND_NONE, SND_ZOMBIE_NORMAL_DEAD, SND_NONE},                    // cool_boy_bomb
    {SND_NONE, SND_NONE, SND_BOMB_BIG, SND_NONE},                                          // bomb_body
    {SND_ZOMBIE_BOSS_MOVE, SND_ZOMBIE_ATTACK_MALE_GUN, SND_ZOMBIE_NORMAL_DEAD, SND_NONE},  // male_gun
    {SND_NONE, SND_NONE, SND_BRICK_BREAK, SND_NONE},                                       // object_brick
    {SND_NONE, SND_NONE, SND_BOMB_SMALL, SND_NONE},                                        // object_bomb
    {SND_NONE, SND_NONE, SND_HIT_BOX, SND_NONE},                                           // object_box
    {SND_NONE, SND_NONE, SND_BOMB_BIG, SND_NONE},                                          // object_grenade
};

// Same race order as the sound table: the thirteenth entry, bomb_body, waits 160 ms.
const int64_t ZombieView::ZOMBIE_SOUND_DELAY[ZR_COUNT] = {0, 0,  10, 10,  10, 10, 10, 0,  0,
                                                          0, 10, 10, 160, 0,  0,  0,  10, 0};

ZombieView::ZombieView() = default;

ZombieView::~ZombieView() {
    // Modules stop what they run on their pictures before they go.
    for (auto& module : m_animations)
        if (module) module->cleanup();
    for (auto& module : m_behaviours)
        if (module) module->cleanup();
    if (m_watcher) m_watcher->cleanup();
    // The signal is reference-counted and may outlive the view, and its zombie pointer is not
    // retained, so it must be cleared here.
    if (m_walkPath) m_walkPath->setZombie(nullptr);
}

// The order matters: the zombie is set first because createView() and createModules() read its
// race and type, and initView() comes last because it measures the walk picture and fits the
// shadow to it. A preview still gets its animation modules from createView().
ZombieView* ZombieView::createZombieView(BaseZombie* zombie, bool noModules, bool sendSignal) {
    if (!zombie) return nullptr;
    auto* view = new ZombieView();
    view->m_zombie.reset(zombie);
    // The view's random numbers start from the zombie's own seed, so equal seeds start equal
    // sequences.
    view->m_random.setSeed(zombie->getRandomSeed());
    view->init();
    view->createView();
    if (!noModules) {
        if (engine::Sprite* shadow =
                ResourceManager::getInstance()->createSprite(view, "zombie_shadow.png")) {
            view->m_shadow.reset(shadow);
            view->addChild(shadow, 1);
        }
        view->createModules();
    }
    view->m_sendSignal = sendSignal;
    view->initView();
    view->autorelease();
    return view;
}

// A race may borrow pictures: the image table names, for each stage, the race whose images are
// used.
void ZombieView::createView() {
    m_depth = static_cast<float>(INIT_Z_DIST);
    const int race = m_zombie->getRace();
    for (int stage = 0; stage < ZBAS_COUNT; ++stage)
        m_animations[stage].reset(
            ViewModule::createModules(ASSEMBLE_TABLE[race][stage], this, ASSEMBLE_IMAGE_TABLE[race][stage]));
}

// Picks one module kind per state. The rules run from general to special and a later one overrides
// an earlier one: a jumping thrower gets ZMT_JUMP_MOVE first, then ZMT_MOVE_A_WHILE and
// ZMT_THROW_ATTACK, but keeps ZMT_JUMP_DEAD. Moving a block changes which rule wins.
void ZombieView::createModules() {
    const BaseZombie* z = m_zombie.get();
    int stand = ZMT_STAND, move = ZMT_MOVE, attack = ZMT_ATTACK, dead = ZMT_DEAD, watcher = ZMT_NONE;
    if (z->getType() == ZT_JUMP) {
        move = ZMT_JUMP_MOVE;
        dead = ZMT_JUMP_DEAD;
    } else if (z->getType() == ZT_BOSS) {
        stand = ZMT_BOSS_STAND;
        move = z->getRace() == ZR_MALE_GUN ? ZMT_TRIANGLE_MOVE : ZMT_BOSS_MOVE;
        attack = ZMT_BOSS_ATTACK;
        watcher = ZMT_BOSS_WATCHER;
    } else if (z->getType() == ZT_ZIGZAG) {
        move = ZMT_Z_MOVE;
    }
    if (z->getRace() == ZR_BOMB_BODY) {
        stand = ZMT_NO_STAND;
        watcher = ZMT_BODY_BOMB_WATCHER;
    }
    if (z->getAttackType() == ZAT_THROW) {
        move = ZMT_MOVE_A_WHILE;
        attack = ZMT_THROW_ATTACK;
    }
    if (isObject()) {
        stand = ZMT_NO_STAND;
        move = ZMT_BRICK_MOVE;
        attack = ZMT_NONE;
        // The grenade is an object too, so it keeps the object's stand and attack and replaces
        // only the move and the death.
        if (z->getRace() == ZR_OBJECT_GRENADE) {
            move = ZMT_GRENADE_MOVE;
            dead = ZMT_GRENADE_DEAD;
        }
    }
    if (z->getRace() == ZR_OBJECT_BOX) {
        stand = ZMT_IDLE;
        move = ZMT_NONE;
        attack = ZMT_NONE;
        dead = ZMT_BOX_DEAD;
    }
    // Last on purpose of order: the purple ability replaces a boss's or a bomb body's watcher, as
    // a view holds just one.
    if (z->getAbility() == ZA_PURPLE) watcher = ZMT_CRAZY_WATCHER;

    m_behaviours[ZBS_STAND].reset(ZombieModule::createModules(stand, this));
    m_behaviours[ZBS_MOVE].reset(ZombieModule::createModules(move, this));
    m_behaviours[ZBS_ATTACK].reset(ZombieModule::createModules(attack, this));
    m_behaviours[ZBS_DEAD].reset(ZombieModule::createModules(dead, this));
    // The cast leaves m_watcher null when the module is no WatcherModule, so every use of it
    // checks for null.
    m_watcher.reset(dynamic_cast<WatcherModule*>(ZombieModule::createModules(watcher, this)));
}

void ZombieView::initView() {
    const int race = m_zombie->getRace();
    const AnimatedSprite* walk = m_animations[ZBAS_MOVE] ? m_animations[ZBAS_MOVE]->getSprite() : nullptr;
    const float pictureWidth = walk ? walk->getContentSize().width * walk->getScaleX() : 0.f;
    // The table holds the body's share of the picture's width: a picture 200 wide with a share of
    // 0.5 gives a body of 100.
    const float width = pictureWidth * ZOMBIE_REAL_WIDTH[race];
    setContentSize(engine::Size(width, ZOMBIE_BASE_HEIGHT));
    setAnchorPoint(engine::Vec2(0.5f, Shooter::EYE_HEIGHT / ZOMBIE_BASE_HEIGHT));
    // The width check also guards the division below. For a body of 100 and a shadow picture of 50
    // the scales are 2 and 1; a pit dog gets 2.15 and 1.075, with its shadow at x = 80 instead of
    // 50.
    if (m_shadow && m_shadow->getContentSize().width > 0.f) {
        m_shadow->setPositionX(race == ZR_PIT_DOG ? width - 20.f : width / 2.f);
        float scale = width / m_shadow->getContentSize().width;
        if (race == ZR_PIT_DOG) scale += 0.15f;
        m_shadow->setScaleX(scale);
        m_shadow->setScaleY(scale / 2.f);
    }
    m_walkPath.reset(WalkPathControlSignal::create());
    m_walkPath->setZombie(this);
    // No state maps to the blood stage, so changeState() never switches it in; it is started once
    // here.
    if (m_animations[ZBAS_BLOOD]) m_animations[ZBAS_BLOOD]->switchIn();
}

void ZombieView::showup() {
    // Must come before the fade: getCurrentSprite() is null until changeState() has set the
    // current animation.
    changeState(ZBS_STAND);
    if (m_watcher) m_watcher->switchIn();
    if (isObject()) return;
    if (AnimatedSprite* sprite = getCurrentSprite()) {
        sprite->setOpacity(0);
        sprite->runAction(engine::FadeIn::create(1.5f));
    }
    if (m_shadow) {
        m_shadow->setOpacity(0);
        m_shadow->runAction(engine::FadeIn::create(1.5f));
    }
}

void ZombieView::kill() {
    // With the hit points at 0 first, isDead() holds and changeState() refuses any state but
    // ZBS_DEAD from here on. Killing a view already in that state does nothing.
    m_zombie->setHp(0.f);
    changeState(ZBS_DEAD);
}

// The state must be one of the four with modules, since it indexes the tables directly; ZBS_NONE
// is only a starting value.
void ZombieView::changeState(ZombieState state) {
    if (state == m_state) return;
    if (isDead() && state != ZBS_DEAD) return;
    // A module may remove this view from the scene (or the live set) while it switches.
    engine::RefPtr<ZombieView> keep(this);
    const ZombieState old = m_state;
    if (m_watcher && !m_watcher->onStateChange(old, state)) return;
    // Set before any module switches, so a nested request for the same state returns at once. A
    // module that stops the change below leaves the new state in place and skips the signals and
    // the watcher's afterStateChange().
    m_state = state;

    ViewModule* stageModule = m_animations[ZBS_TO_ZBAS[state]].get();
    // Stand and move share one animation module, so going from one to the other does not switch it
    // out.
    if (m_currentAnimation && m_currentAnimation != stageModule && !m_currentAnimation->switchOut()) return;
    if (m_currentBehaviour && !m_currentBehaviour->switchOut()) return;
    m_currentAnimation = stageModule;
    m_currentBehaviour = m_behaviours[state].get();
    // Also when it was current already: walking restarts the walk, standing stops it.
    if (m_currentAnimation && !m_currentAnimation->switchIn()) return;
    if (m_currentBehaviour) m_currentBehaviour->switchIn();

    if (state == ZBS_DEAD && m_sendSignal) {
        SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_ZOMBIE_GONE, this);
        const int race = m_zombie->getRace();
        // Bricks and bombs with an order index above 0 are also reported to TERM_REPORT.
        if (m_zombie->getOrderIndex() > 0 && (race == ZR_OBJECT_BRICK || race == ZR_OBJECT_BOMB))
            SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_REPORT, SIG_ZOMBIE_GONE, this);
    }
    // The new stage may have another sprite, which must be lifted to the height the old one had.
    setHeight(m_height);
    if (m_watcher) m_watcher->afterStateChange(old, state);
}

void ZombieView::update(float dt) {
    // A module or the watcher may drop the last outside reference during its update; this one
    // keeps the members valid to the end.
    engine::RefPtr<ZombieView> keep(this);
    if (m_currentAnimation) m_currentAnimation->update(dt);
    if (m_currentBehaviour) m_currentBehaviour->update(dt);
    if (m_watcher) m_watcher->update(dt);
    // A standing zombie is not pushed and its time does not run down. The push fades as the time
    // does: with 1 s left a frame adds 0.5 * 2^1.5, about 1.41, to the depth, and close to the end
    // about 0.5.
    if (m_knockBackTime > 0.f && (m_state == ZBS_MOVE || m_state == ZBS_ATTACK || m_state == ZBS_DEAD)) {
        // Per frame, as the game always did: a knock-back pushes harder on a faster frame rate.
        m_depth = static_cast<float>(m_depth + 0.5 * std::pow(2.0, 1.5 * m_knockBackTime));
        m_knockBackTime -= dt;
        // The push has moved an attacker back from its place, so it has to walk up again.
        if (m_knockBackTime <= 0.f && m_state == ZBS_ATTACK && !isDead()) changeState(ZBS_MOVE);
    }
}

void ZombieView::onExit() {
    ResourceManager::getInstance()->releaseResources(this);
    View3D::onExit();
}

// False before the first appearance, when no animation is current.
bool ZombieView::contains(const engine::Vec2& point) {
    return m_currentAnimation && m_currentAnimation->contains(point);
}

uint8_t ZombieView::getRawShotData(const engine::Vec2& point) const {
    return m_currentAnimation ? m_currentAnimation->getRawShotData(point) : 0;
}

// Flesh without the body bit is the head, any other non-zero data is metal, and 0 leaves HA_NULL,
// a miss. With a base damage of 10 the body takes 10 and the head 13, or 20 in a VS game; metal
// takes 0 but still counts as a hit.
float ZombieView::calcShotDamage(ShotBullet* shot) {
    // A piercing shot must not carry the previous zombie's hit area into this one.
    shot->setHitArea(HA_NULL);
    float damage = 0.f;
    const uint8_t data = getRawShotData(shot->getPoint());
    const bool invincible = m_zombie->isInvincible();
    // Cleared before the damage is worked out, so a fatal shot cannot take an invincible zombie's
    // full hit points.
    if (invincible) {
        shot->setPiercing(false);
        shot->setFatal(false);
    }
    if (data & AREA_FLESH_BIT) {
        if (shot->isFatal()) {
            damage = m_zombie->getHp();
            if (!isObject()) playFatal(shot->getPoint());
        }
        if (data & AREA_BODY_BIT) {
            shot->setHitArea(HA_BODY);
            // A fatal shot does at least the remaining hit points, but a stronger normal hit still
            // counts in full: 15 left and a base of 20 give 20.
            damage = std::max(damage, shot->getBaseDmg());
        } else {
            shot->setHitArea(HA_HEAD);
            damage = std::max(damage, shot->getBaseDmg() * (GameData::isVSGame() ? 2.f : 1.3f));
            playHeadShot(shot->getPoint());
        }
    } else if (data != 0) {
        shot->setHitArea(HA_METAL);  // a weapon or a shield
    }
    // An eighth gets through: a head shot of 13 becomes 1.625.
    if (invincible) damage *= 0.125f;
    shot->setFinalDmg(damage);
    return damage;
}

float ZombieView::gotShot(ShotBullet* shot) {
    engine::RefPtr<ZombieView> keep(this);
    // Bosses and objects are never killed outright, so the flag must go before calcShotDamage()
    // reads it.
    if (m_zombie->getType() == ZT_BOSS || isObject()) shot->setFatal(false);
    const float damage = calcShotDamage(shot);
    if (shot->getHitArea() != HA_NULL) {
        // Replaces the area found by the outline, so an object never shows the metal sparks below.
        if (isObject()) shot->setHitArea(HA_OBJECT);
        shot->setHitZombieId(m_zombie->getOrderIndex());
        // Sent before the damage is taken and before the fatal flag is cleared: listeners see the
        // final damage and the flag while the zombie still has its old hit points.
        if (m_sendSignal) SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_BULLET_HIT, shot);
        // A piercing shot is fatal to the first zombie only.
        shot->setFatal(false);
        if (shot->getHitArea() == HA_METAL) {
            if (OnetimeAnimatedSprite* sparks =
                    HitEffect::createHitEffect(convertToNodeSpace(shot->getPoint()), HA_METAL)) {
                sparks->setScale(0.3f);
                addChild(sparks, 3);
            }
        }
    }
    if (!isObject()) {
        // The push is the square root of power over weight, in seconds: 50 against 200 gives 0.5.
        // It replaces what was left of an earlier push, and metal does not prevent it. The weight
        // must not be 0.
        if (shot->getPower() > 0.f) m_knockBackTime = std::sqrt(shot->getPower() / m_zombie->getWeight());
        if (damage > 0.f) playHitBlood(shot->getPoint());
    }
    m_zombie->causeDmg(damage);
    if (m_watcher) m_watcher->onBullet(damage);
    // Asked only after the watcher has heard the damage, so whatever it does to the hit points
    // counts.
    if (isDead()) kill();
    return damage;
}

void ZombieView::onEveryAttack() {
    engine::RefPtr<ZombieView> keep(this);
    if (m_watcher) m_watcher->onAttack();
    if (!m_sendSignal) return;
    // The shooter gets the zombie's data, the battle scene the view; receivers must expect the
    // different types.
    SignalDispatcher::send(TERM_SYSTEM, TERM_SHOOTER, SIG_ZOMBIE_ATTACK, m_zombie.get());
    SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_ZOMBIE_ATTACK, this);
    SoundPlayer::play(ZOMBIE_SOUND[m_zombie->getRace()][ZBAS_ATTACK], 1, 0);
}

// Relies on the signal being handled before send() returns. The reused flag is cleared first, or
// an earlier stop would be read again; when nobody sets it, the step counts as made.
bool ZombieView::sendXSig(float x) {
    m_walkPath->setIsEnd(false);
    m_walkPath->setX(x);
    SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_WALK_PATH, m_walkPath.get());
    return !m_walkPath->isEnd();
}

void ZombieView::setMask(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Tinting the three stages together keeps the colour through a state change. An alpha of 60
    // mixes in about 24 percent of it.
    for (int stage : {ZBAS_MOVE, ZBAS_ATTACK, ZBAS_DEAD}) {
        AnimatedSprite* sprite = m_animations[stage] ? m_animations[stage]->getSprite() : nullptr;
        if (!sprite) continue;
        sprite->setLook(a > 0 ? engine::Look::TINT_MIX : engine::Look::NORMAL);
        sprite->setTint(engine::Color4B(r, g, b, a));
    }
}

void ZombieView::pause() {
    if (m_currentAnimation) m_currentAnimation->pause();
}

void ZombieView::resume() {
    if (m_currentAnimation) m_currentAnimation->resume();
}

bool ZombieView::isFlying() const {
    switch (m_zombie->getRace()) {
        case ZR_CROW:
        case ZR_BIG_CROW:
        case ZR_OBJECT_BRICK:
        case ZR_OBJECT_BOMB:
        case ZR_OBJECT_GRENADE:
            return true;
        default:
            return false;
    }
}

// The height is kept even while no picture is current; changeState() applies it later. The race's
// foot height is added to bring the picture's feet to the ground line at height 0.
void ZombieView::setHeight(float height) {
    m_height = height < 0.f ? 0.f : height;
    if (AnimatedSprite* sprite = getCurrentSprite())
        sprite->setPositionY(m_height + ZOMBIE_FOOT_HEIGHT[m_zombie->getRace()]);
}

AnimatedSprite* ZombieView::getCurrentSprite() const {
    return m_currentAnimation ? m_currentAnimation->getSprite() : nullptr;
}

ViewModule* ZombieView::getAnimationModule(int stage) const {
    return stage >= 0 && stage < ZBAS_COUNT ? m_animations[stage].get() : nullptr;
}

// ZBS_NONE equals ZBS_COUNT, so asking with the state of a view that has not appeared gives null.
ZombieModule* ZombieView::getBehaviourModule(int state) const {
    return state >= 0 && state < ZBS_COUNT ? m_behaviours[state].get() : nullptr;
}

double ZombieView::getCentreX() const {
    return static_cast<double>(getPositionX()) +
           static_cast<double>(getContentSize().width) * (0.5 - getAnchorPoint().x) * getScaleX();
}
