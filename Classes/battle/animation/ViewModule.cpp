/*
 * Creates the stage modules and does the sprite and hit-map work they share. createModules builds
 * the kind asked for, sets its image race and runs init, where a stage may call createView and
 * createMap to fill m_sprite and m_hitMaps. switchIn then puts the sprite into the view and plays
 * it, and the point queries use the frame on show to choose a map. Without a sprite, stage
 * changes, pause and resume do nothing and the queries find no hit.
 */
#include "battle/animation/ViewModule.h"

#include <string>

#include "battle/AreaMapCache.h"
#include "battle/ZombieLayout.h"
#include "battle/animation/AttackViewModule.h"
#include "battle/animation/BatAttackViewModule.h"
#include "battle/animation/BatDeadViewModule.h"
#include "battle/animation/BleedViewModule.h"
#include "battle/animation/BrickMoveViewModule.h"
#include "battle/animation/DeadViewModule.h"
#include "battle/animation/GrenadeExplodeViewModule.h"
#include "battle/animation/MoveViewModule.h"
#include "battle/animation/RotatingMoveViewModule.h"
#include "battle/view/ZombieView.h"
#include "frame/ResourceManager.h"
#include "frame/widgets/AnimatedSprite.h"

namespace {

ViewModule* makeModule(int type) {
    switch (type) {
        case ZMT_MOVE_VIEW:
            return new MoveViewModule();
        case ZMT_BRICK_MOVE_VIEW:
            return new BrickMoveViewModule();
        case ZMT_ROTATING_MOVE_VIEW:
            return new RotatingMoveViewModule();
        case ZMT_ATTACK_VIEW:
            return new AttackViewModule();
        case ZMT_BAT_ATTACK_VIEW:
            return new BatAttackViewModule();
        case ZMT_DEAD_VIEW:
            return new DeadViewModule();
        case ZMT_GRENADE_EXPLODE_VIEW:
            return new GrenadeExplodeViewModule();
        case ZMT_BAT_DEAD_VIEW:
            return new BatDeadViewModule();
        case ZMT_BLEED_VIEW:
            return new BleedViewModule();
        default:
            return nullptr;
    }
}

// The ability's tint of every stage picture.
bool abilityColour(int ability, engine::Color3B& colour) {
    switch (ability) {
        case ZA_GREEN:
            colour = engine::Color3B(0, 255, 0);
            return true;
        case ZA_RED:
            colour = engine::Color3B(255, 0, 0);
            return true;
        case ZA_YELLOW:
            colour = engine::Color3B(255, 255, 0);
            return true;
        case ZA_PURPLE:
            colour = engine::Color3B(139, 0, 255);
            return true;
        default:
            return false;
    }
}

std::string outlineFile(int race) {
    return std::string("Images/zombies/") + ZOMBIE_NAMES[race] + "/" + ZOMBIE_NAMES[race] + ".map";
}

}  // namespace

// The image race has to be set before init, because init may already index the frame and name
// tables with it. The new module is auto-released, so a caller that keeps it must retain it.
ViewModule* ViewModule::createModules(int type, ZombieView* view, int imageRace) {
    ViewModule* module = makeModule(type);
    if (!module) return nullptr;
    module->m_imageRace = imageRace;
    module->init(view);
    module->autorelease();
    return module;
}

// Subclasses call this first and may then replace the interval, as the walking and grenade stages
// do.
void ViewModule::init(ZombieView* view) {
    ZombieModule::init(view);
    const int race = view->getZombie()->getRace();
    m_interval = race == ZR_HAMMER_MAN ? 0.1f : race == ZR_MALE_GUN ? 0.08f : FRAME_INTERVAL;
}

// The image race picks the pictures, while scale, anchor and foot height follow the zombie's own
// race. With a zero frame count or no frame that loads, m_sprite stays empty.
void ViewModule::createView(ZombieView* view, int stage) {
    const int count = ZOMBIE_ANIMATION_FRAMES[m_imageRace][stage];
    if (count <= 0) return;
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= count; ++i) {
        const std::string name = std::string(ZOMBIE_NAMES[m_imageRace]) + "_" + ZBAS_NAMES[stage] + "_" +
                                 std::to_string(i) + ".png";
        engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(view, name);
        if (!frame) continue;
        frame->getTexture()->setAntiAliasTexParameters();
        frames.push_back(frame);
    }
    if (frames.empty()) return;
    AnimatedSprite* sprite = AnimatedSprite::createFromFrames(frames);
    if (!sprite) return;
    const BaseZombie* zombie = view->getZombie();
    const int race = zombie->getRace();
    sprite->setScale(ASSEMBLE_SCALE_TABLE[race][stage]);
    sprite->setAnchorPoint(engine::Vec2(0.5f, ASSEMBLE_ANCHOR_Y_TABLE[race][stage]));
    sprite->setPositionY(ZOMBIE_FOOT_HEIGHT[race]);
    engine::Color3B tint;
    // For other abilities abilityColour leaves tint unset, so it is used only on true.
    if (abilityColour(zombie->getAbility(), tint)) sprite->setColor(tint);
    m_sprite.reset(sprite);
}

void ViewModule::createMap(ZombieView* view, int stage) {
    AreaMapCache::loadFile(outlineFile(m_imageRace));
    const int race = view->getZombie()->getRace();
    const std::string prefix = std::string(ZOMBIE_NAMES[m_imageRace]) + "_" + ZBAS_NAMES[stage] + "_";
    // Maps are stored from index 0 while the names count from 1: the sprite's frame 0 uses the
    // areas ending in "_1".
    for (int i = 1; i <= ZOMBIE_ANIMATION_FRAMES[race][stage]; ++i) {
        auto map = std::make_unique<AreaMap>();
        const std::string number = std::to_string(i);
        // The order gives the weapon priority over the head, the head over the body.
        if (ZOMBIE_WEAPON_FLAG[race] == 1) map->addAreaInfo(prefix + "weapon_" + number);
        map->addAreaInfo(prefix + "head_" + number);
        map->addAreaInfo(prefix + "body_" + number);
        m_hitMaps.push_back(std::move(map));
    }
}

bool ViewModule::switchIn() {
    if (!m_sprite) return true;
    m_sprite->setPositionX(m_view->getContentSize().width / 2.f);
    // A sprite that already has a parent is not added a second time, but its animation is still
    // started.
    if (!m_sprite->getParent()) m_view->addChild(m_sprite.get(), m_zOrder);
    m_sprite->animate(m_interval, m_loops, m_doneAction.get(), false);
    return true;
}

bool ViewModule::switchOut() {
    if (!m_sprite) return true;
    // m_sprite keeps its own reference, so the sprite outlives the removal and switchIn can add it
    // again.
    m_sprite->removeFromParentAndCleanup(true);
    m_sprite->stopAnimate(0);
    return true;
}

void ViewModule::cleanup() {
    if (m_sprite) {
        m_sprite->removeFromParentAndCleanup(true);
        m_sprite->cleanup();
    }
    // The done action may capture a plain pointer to this module, as the grenade's does, so it is
    // let go here.
    m_doneAction.reset();
}

// Writes local only when it returns a map. The conversion takes the sprite's scale and rotation
// out of the point, which is why callers pass it with the unscaled content size.
const AreaMap* ViewModule::mapAt(const engine::Vec2& screenPoint, engine::Vec2& local) const {
    if (!m_sprite || m_hitMaps.empty()) return nullptr;
    const AreaMap* map = getHitMap(static_cast<std::size_t>(m_sprite->getCurrentFrame()));
    if (!map) return nullptr;
    local = m_sprite->convertToNodeSpace(screenPoint);
    return map;
}

bool ViewModule::contains(const engine::Vec2& screenPoint) const {
    engine::Vec2 local;
    const AreaMap* map = mapAt(screenPoint, local);
    return map && map->contains(m_sprite->getContentSize(), local);
}

// Returns 0 when there is no map, for example in a stage that never called createMap.
uint8_t ViewModule::getRawShotData(const engine::Vec2& screenPoint) const {
    engine::Vec2 local;
    const AreaMap* map = mapAt(screenPoint, local);
    return map ? map->getPointData(m_sprite->getContentSize(), local, nullptr) : 0;
}

void ViewModule::pause() {
    if (m_sprite) m_sprite->pauseSchedulerAndActions();
}

void ViewModule::resume() {
    if (m_sprite) m_sprite->resumeSchedulerAndActions();
}
