/*
 * Builds a small window in layers: a clipping node holds the scaled scene, the current gun and its
 * dot, the ammunition panel, the icons and the cover. The creation step makes only the window and
 * scene; createBattleUI adds the panel and cover. Guns are put in their slots first, then the
 * index is chosen, then initGunView shows the gun and updateAmmo fills the labels. The two gun
 * slots hold references, while the other members point at nodes owned by the node tree. Most steps
 * do nothing when their gun, label or picture is absent.
 */
#include "vs/ReplayLayer.h"

#include <cstdio>

#include "battle/BaseMission.h"
#include "battle/gun/SampleGun.h"
#include "battle/scene/GameBackground.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/Utils.h"
#include "frame/widgets/ScissorNode.h"

namespace {
const engine::Rect COVER_CAPS(10.f, 10.f, 12.f, 12.f);
const engine::Color3B MAGAZINE_COLOUR(0, 255, 225);
const engine::Color4B GAME_OVER_TINT(255, 0, 0, 75);
constexpr float PANEL_SCALE = 0.45f;
constexpr float MAGAZINE_SCALE = 0.8f;
constexpr float RESERVE_SCALE = 0.7f;
constexpr float GAME_OVER_SCALE = 0.35f;
}  // namespace

ReplayLayer* ReplayLayer::create() {
    return engine::createWithInit<ReplayLayer>();
}

ReplayLayer::~ReplayLayer() {
    // Covers a layer that is destroyed without onExit; after onExit the slots are already empty
    // and this does nothing.
    releaseGuns();
}

bool ReplayLayer::init() {
    if (!Node::init()) return false;
    const engine::Size size(WINDOW_WIDTH, WINDOW_HEIGHT);
    setContentSize(size);
    m_window = ScissorNode::create();
    m_window->setContentSize(size);
    m_window->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_window->setPosition(0.f, 0.f);
    addChild(m_window);

    m_sceneNode = engine::Node::create();
    // One factor, taken from the width, serves both axes, so the background keeps its proportions.
    const float scale = WINDOW_WIDTH / Screen::DESIGN_WIDTH;
    m_sceneNode->setScale(scale);
    m_sceneNode->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_window->addChild(m_sceneNode);
    const BaseMission* mission = GameData::getCurrentMission();
    m_background = GameBackground::createGameBackground(mission ? mission->getSceneType() : ST_COUNTRY_NIGHT);
    if (m_background) {
        m_background->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_background->setPosition(0.f, 0.f);
        m_sceneNode->addChild(m_background);
        m_sceneNode->setContentSize(m_background->getContentSize());
    }
    const engine::Size content = m_sceneNode->getContentSize();
    // Centres the scaled scene. If it measures 340 by 176 after scaling, it lands at (-20, -10),
    // and the window clips 20 units at each side and 10 at top and bottom.
    m_sceneNode->setPosition((WINDOW_WIDTH - content.width * scale) / 2.f,
                             (WINDOW_HEIGHT - content.height * scale) / 2.f);
    return true;
}

void ReplayLayer::onExit() {
    Node::onExit();
    // From here on getCurrentGun returns null, so the gun methods become no-ops.
    releaseGuns();
    ResourceManager::getInstance()->releaseResources(this);
}

void ReplayLayer::releaseGuns() {
    for (auto& gun : m_guns) {
        if (gun) gun->clean();
        gun.reset();
    }
}

// The labels and decorations are children of the panel, so their scales multiply with its own: the
// magazine text ends up at 0.8 * 0.45 = 0.36 of the font's size. Without the panel picture the
// labels stay null, which updateAmmo allows for.
void ReplayLayer::createBattleUI() {
    ResourceManager* resources = ResourceManager::getInstance();
    m_ammoPanel = resources->createSprite(this, "game_ammo_bg.png");
    if (m_ammoPanel) {
        m_ammoPanel->setScale(PANEL_SCALE);
        m_window->addChild(m_ammoPanel);
        LayoutUtil::layoutParentRight(m_ammoPanel, -10.f, 5.f);
        if (engine::Sprite* decoration = resources->createSprite(this, "game_add_ammo_bg.png")) {
            m_ammoPanel->addChild(decoration);
            LayoutUtil::layoutParentRight(decoration, 23.f, 10.f);
        }
        if (engine::Sprite* purchase = resources->createSprite(this, "game_buy_ammo.png")) {
            m_ammoPanel->addChild(purchase);
            LayoutUtil::layoutParentRightTop(purchase, -68.f, -18.f);
        }
        m_magazineLabel = engine::LabelBMFont::create("0", FontConstant::BMFONT_VURUVA_2014);
        if (m_magazineLabel) {
            m_magazineLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            m_magazineLabel->setScale(MAGAZINE_SCALE);
            m_magazineLabel->setColor(MAGAZINE_COLOUR);
            m_ammoPanel->addChild(m_magazineLabel);
            LayoutUtil::layoutParentLeftBottom(m_magazineLabel, 17.f, 24.f);
        }
        m_reserveLabel = engine::LabelBMFont::create("/ 000", FontConstant::BMFONT_VURUVA_2014);
        if (m_reserveLabel) {
            m_reserveLabel->setScale(RESERVE_SCALE);
            m_ammoPanel->addChild(m_reserveLabel);
            LayoutUtil::layoutParentRightBottom(m_reserveLabel, -67.f, 24.f);
        }
    }
    m_cover = Utils::createScale9("replay_cover.png", COVER_CAPS);
    if (m_cover) {
        // The size is set instead of a scale, so the nine-slice borders keep their width.
        m_cover->setContentSize(m_window->getContentSize());
        m_window->addChild(m_cover, Z_COVER);
        LayoutUtil::layoutParentCenter(m_cover, 0.f, 0.f);
    }
}

// Only swaps the reference: a gun already on show has to be detached before its slot is refilled.
void ReplayLayer::setGun(int slot, SampleGun* gun) {
    if (slot < 0 || slot > 1) return;
    m_guns[slot].reset(gun);
}

SampleGun* ReplayLayer::getGun(int slot) const {
    return slot >= 0 && slot <= 1 ? m_guns[slot].get() : nullptr;
}

// A bad slot leaves the index as it was. It therefore stays 0 or 1, which switchGun relies on when
// it computes 1 - m_currentIndex.
void ReplayLayer::setCurrentGunIndex(int slot) {
    if (slot >= 0 && slot <= 1) m_currentIndex = slot;
}

void ReplayLayer::initGunView() {
    SampleGun* gun = getCurrentGun();
    if (!gun) return;
    const engine::Size& size = m_window->getContentSize();
    const float w = size.width;
    const float h = size.height;
    gun->setAnchorPoint(engine::Vec2(1.f, 0.f));
    const GUN_ID id = gun->getGunData()->getGunID();
    // The design moves these two guns further right.
    const float shift = id == GUN_M4A1 ? 10.f : id == GUN_AK47 ? 30.f : 0.f;
    // The gun hangs from its bottom-right corner. In the 300-wide window the M4A1 sits at x = 310,
    // the AK47 at 330 and the others at 300, each 5 below the lower edge.
    gun->setPosition(w + shift, -5.f);
    gun->setScaleY(h / Screen::DESIGN_HEIGHT);
    gun->setScaleX(w / Screen::DESIGN_WIDTH);
    engine::Sprite* dot = gun->getDot();
    // The dot is a child of the window, not of the gun, so it does not inherit the gun's scale. It
    // takes the width factor on both axes and so is not distorted.
    dot->setScale(w / Screen::DESIGN_WIDTH);
    gun->setDotScale(w / Screen::DESIGN_WIDTH);
    // The parent checks let this run again for a gun that is already on show without adding it
    // twice.
    if (!gun->getParent()) m_window->addChild(gun, Z_GUN);
    if (!dot->getParent()) m_window->addChild(dot, Z_DOT);
    dot->setPosition(w / 2.f, h / 2.f);
}

void ReplayLayer::updateAmmo() {
    SampleGun* gun = getCurrentGun();
    if (!gun) return;
    const GunData* data = gun->getGunData();
    char text[32];
    if (m_magazineLabel) {
        // Pads to a steady width: 7 rounds show as "07", and a reserve of 90 as "/ 090".
        std::snprintf(text, sizeof text, "%02d", data->getBulletInMagazineCount());
        m_magazineLabel->setString(text);
    }
    if (m_reserveLabel) {
        std::snprintf(text, sizeof text, "/ %03d", data->getBulletCount());
        m_reserveLabel->setString(text);
    }
}

void ReplayLayer::detachCurrentGun() {
    SampleGun* gun = getCurrentGun();
    if (!gun) return;
    // Only a reload of this gun is cancelled: cancelling tells the battle its own reload ended.
    if (gun->getGunData()->isReloading()) gun->getGunData()->cancelReload();
    if (gun->getDot()) gun->getDot()->removeFromParentAndCleanup(false);
    // The slot's reference keeps the gun alive outside the window, ready for a later switch back.
    gun->removeFromParentAndCleanup(false);
    gun->ceaseFire();
    gun->onDetach();
}

void ReplayLayer::switchGun() {
    const int other = 1 - m_currentIndex;
    if (!getCurrentGun() || !getGun(other)) return;
    // Has to come before the index changes, since it acts on whichever gun is current.
    detachCurrentGun();
    m_currentIndex = other;
    initGunView();
    updateAmmo();
}

void ReplayLayer::addBuffIcon(int buff, int k) {
    char name[16];
    // Buff 3 asks for "item_03.png".
    std::snprintf(name, sizeof name, "item_%02d.png", buff);
    engine::Sprite* icon = ResourceManager::getInstance()->createSprite(this, name);
    if (!icon) return;
    icon->setScale(BUFF_ICON_SCALE);
    m_window->addChild(icon);
    // Counted from the left: k = 2 lands at 10 + 36 * 2 = 82.
    LayoutUtil::layoutParentLeftTop(icon, 10.f + BUFF_ICON_STEP * static_cast<float>(k), -6.f);
    m_buffIcons.push_back(icon);
}

// Calling this again reuses the tint and picture and does not restart the animation, but the
// battle is asked for the time again.
void ReplayLayer::gameOver() {
    if (!m_gameOverTint) {
        const engine::Size& size = m_window->getContentSize();
        m_gameOverTint = engine::LayerColor::create(GAME_OVER_TINT, size.width, size.height);
        if (m_gameOverTint) {
            // A colour layer ignores its anchor by default; this makes it line up like the other
            // nodes.
            m_gameOverTint->ignoreAnchorPointForPosition(false);
            m_gameOverTint->setAnchorPoint(engine::Vec2(0.f, 0.f));
            m_gameOverTint->setPosition(0.f, 0.f);
            m_window->addChild(m_gameOverTint, Z_GAME_OVER);
        }
    }
    if (!m_gameOverPicture) {
        m_gameOverPicture = ResourceManager::getInstance()->createSprite(this, "game_over.png");
        if (m_gameOverPicture) {
            m_gameOverPicture->setScale(GAME_OVER_SCALE);
            m_window->addChild(m_gameOverPicture, Z_GAME_OVER);
            LayoutUtil::layoutParentCenter(m_gameOverPicture, 0.f, 30.f);
            // Starts invisible, then fades in, holds, blinks out and returns, 1.8 s in all. The
            // last step is a fade-in, so the picture stays.
            m_gameOverPicture->setOpacity(0);
            m_gameOverPicture->runAction(engine::Sequence::create({
                engine::FadeIn::create(0.3f),
                engine::DelayTime::create(0.9f),
                engine::FadeOut::create(0.3f),
                engine::FadeIn::create(0.3f),
            }));
        }
    }
    if (auto* battle = dynamic_cast<GameScene*>(getParent())) battle->showReportTime();
}
