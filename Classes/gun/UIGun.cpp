/*
 * Builds a gun's picture from its GunModel row and keeps it in step with the gun's stored level.
 * The factory picks the class for a gun id, and a model's init() goes through initModel(), which
 * fetches the row and the GunData record before initGun() makes the sprites. The add-on parts are
 * children of the base sprite, so moving or scaling the base carries them along. An upgrade
 * changes the record first and then slides in the one part that belongs to the new level.
 */
#include "gun/UIGun.h"

#include <vector>

#include "data/GunData.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/nodes/Sprite.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "gun/ACR.h"
#include "gun/ACR2.h"
#include "gun/AK47.h"
#include "gun/FN_FNC.h"
#include "gun/Famas.h"
#include "gun/G36C.h"
#include "gun/GunModel.h"
#include "gun/HK_UMP.h"
#include "gun/M16.h"
#include "gun/M249.h"
#include "gun/M4.h"
#include "gun/M4A1.h"
#include "gun/M9.h"
#include "gun/Pistol.h"
#include "gun/SPAS12.h"
#include "gun/ScarLight.h"
#include "gun/TAR21.h"

using engine::Sprite;
using engine::Vec2;

namespace {

// How far a part entering from that side travels to its place.
Vec2 travel(MoveDirection direction) {
    switch (direction) {
        case MOVE_FROM_RIGHT:
            return Vec2(-Screen::DESIGN_WIDTH, 0.f);
        case MOVE_FROM_LEFT:
            return Vec2(Screen::DESIGN_WIDTH, 0.f);
        case MOVE_FROM_BOTTOM:
            return Vec2(0.f, Screen::DESIGN_HEIGHT);
        case MOVE_FROM_TOP:
            return Vec2(0.f, -Screen::DESIGN_HEIGHT);
    }
    return Vec2();
}

}  // namespace

UIGun* UIGun::createUIGun(int gunId) {
    switch (gunId) {
        case GUN_M9:
            return M9::create();
        case GUN_PISTOL:
            return Pistol::create();
        case GUN_FAMAS:
            return Famas::create();
        case GUN_HK_UMP:
            return HK_UMP::create();
        case GUN_M4:
            return M4::create();
        case GUN_G36C:
            return G36C::create();
        case GUN_M4A1:
            return M4A1::create();
        case GUN_ACR:
            return ACR::create();
        case GUN_M16:
            return M16::create();
        case GUN_FN_FNC:
            return FN_FNC::create();
        case GUN_M249:
            return M249::create();
        case GUN_SCAR_LIGHT:
            return ScarLight::create();
        case GUN_SPAS12:
            return SPAS12::create();
        case GUN_ACR2:
            return ACR2::create();
        case GUN_AK47:
            return AK47::create();
        case GUN_TAR21:
            return TAR21::create();
        default:
            return nullptr;
    }
}

UIGun::~UIGun() {
    ResourceManager::getInstance()->releaseResources(this);
}

bool UIGun::initModel(GUN_ID gunId) {
    if (!DisplayObject::init()) return false;
    // m_model and m_gunData must both be set before initGun(), which reads them without a check.
    m_model = GunModel::forGun(gunId);
    if (!m_model) return false;
    m_gunData = GunData::create(gunId);
    if (!m_gunData) return false;
    // Missing pictures are logged by the resource manager; the showcase then stays empty but its
    // record still works, so a caller never gets null for a gun id.
    initGun();
    return true;
}

void UIGun::initGun() {
    const GunModel& model = *m_model;
    // The base comes first because makePart() hangs the other parts on it and partPlace() needs
    // its size; without it nothing else is built.
    Sprite* base = ResourceManager::getInstance()->createSprite(this, model.frameName(PART_BASE));
    if (!base) return;
    m_parts[PART_BASE] = base;
    addChild(base);
    base->setPosition(model.basePosition);

    const int level = m_gunData->getLevel();
    if (model.stockSwapLevel > 0) {
        // Shown until the gunstock that replaces it arrives.
        if (Sprite* stock = makePart(PART_STOCK_BASE, base, model.stockBaseOffset, 0))
            stock->setVisible(level < model.stockSwapLevel);
    }
    // Entry i belongs to level i + 1: at level 2 the entries 0 and 1 are visible, while entry 2 is
    // built but hidden, ready for upgradeModel().
    for (int i = 0; i < GUN_MAX_LEVEL; ++i) {
        const GunModel::LevelPart& levelPart = model.levelParts[i];
        if (Sprite* sprite = makePart(levelPart.part, base, levelPart.offset, levelPart.behind ? -1 : 0))
            sprite->setVisible(level >= i + 1);
    }
}

// The part starts hidden and the caller shows it by level. A missing picture leaves the slot
// empty, which upgradeModel() and sendStockBaseAway() check for.
Sprite* UIGun::makePart(Part slot, Sprite* base, const Vec2& offset, int z) {
    Sprite* sprite = ResourceManager::getInstance()->createSprite(this, m_model->frameName(slot));
    if (!sprite) return nullptr;
    m_parts[slot] = sprite;
    base->addChild(sprite, z);
    sprite->setPosition(partPlace(offset));
    sprite->setVisible(false);
    return sprite;
}

// Offsets in the table count from the base's centre, while child positions count from its
// lower-left corner. For a base of 400 x 100 and an offset of (30, -10) the result is (230, 40).
Vec2 UIGun::partPlace(const Vec2& offset) const {
    const engine::Size& size = part(PART_BASE)->getContentSize();
    return Vec2(size.width / 2.f, size.height / 2.f) + offset;
}

void UIGun::reinitGun() {
    for (auto& slot : m_parts) {
        if (slot) slot->removeFromParent();
        slot.reset();
    }
    initGun();
}

bool UIGun::upgradeModel() {
    if (!m_gunData || !m_gunData->upgradeLevel()) return false;
    const int level = m_gunData->getLevel();
    // The record is already upgraded here, so a missing base or part still returns true; only the
    // slide is skipped.
    if (level < 1 || level > GUN_MAX_LEVEL || !part(PART_BASE)) return true;
    const GunModel::LevelPart& levelPart = m_model->levelParts[level - 1];
    Sprite* sprite = part(levelPart.part);
    if (!sprite) return true;
    // An earlier slide still running would add its movement to the new one and leave the part off
    // its place.
    sprite->stopAllActions();
    // Starts one travel back so that the relative move ends exactly at the place: from the left, x
    // begins 1024 lower and gains 1024.
    sprite->setPosition(partPlace(levelPart.offset) - travel(levelPart.side));
    sprite->setVisible(true);
    moveToDirection(sprite, levelPart.side);
    return true;
}

void UIGun::showModelMaxLevel() {
    Sprite* base = part(PART_BASE);
    if (!base || !m_gunData) return;
    int level = m_gunData->getLevel();
    // Level 0 has a compact view too, so the clamp runs from 0 to GUN_MAX_LEVEL, one entry more
    // than levelParts has.
    if (level < 0) level = 0;
    if (level > GUN_MAX_LEVEL) level = GUN_MAX_LEVEL;
    const GunModel::CompactView& view = m_model->compactViews[level];
    base->setScale(view.scale);
    base->setPosition(view.basePosition);
}

int UIGun::stockSwapLevel() const {
    return m_model ? m_model->stockSwapLevel : 0;
}

void UIGun::sendStockBaseAway(engine::SEL_CallFunc done) {
    Sprite* stock = part(PART_STOCK_BASE);
    if (!stock) return;
    stock->stopAllActions();
    stock->runAction(engine::Sequence::create({
        engine::EaseIn::create(engine::MoveBy::create(STOCK_MOVE_DURATION, Vec2(Screen::DESIGN_WIDTH, 0.f)),
                               STOCK_MOVE_EASE_RATE),
        engine::CallFunc::create(this, done),
    }));
}

// The move is relative to where the sprite stands, so the caller has to put it one travel short of
// its goal first, as upgradeModel() does.
void UIGun::moveToDirection(Sprite* sprite, MoveDirection direction) {
    if (!sprite) return;
    sprite->runAction(engine::EaseIn::create(engine::MoveBy::create(PART_MOVE_DURATION, travel(direction)),
                                             PART_MOVE_EASE_RATE));
}

void UIGun::setAllOpacity(engine::Node* node, uint8_t opacity) {
    if (!node) return;
    // A copy: nothing here changes the children, but the walk must not depend on that.
    for (engine::Node* child : std::vector<engine::Node*>(node->getChildren())) {
        setAllOpacity(child, opacity);
        child->setOpacity(opacity);
    }
}
