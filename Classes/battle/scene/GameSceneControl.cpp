// Touch control (aiming by panning the world node, firing by a finger on the gun) and the gun
// views in the player's hands.
#include "battle/gun/GameGun.h"
#include "battle/scene/GameScene.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"

namespace {
const char* TAG = "GameScene";
// Fast moves right and up pan further.
constexpr float FAST_MOVE = 30.f;
constexpr float FAST_FACTOR = 2.f;
constexpr float SLOW_FACTOR = 1.5f;
}  // namespace

bool GameScene::onTouchBegan(engine::Touch* touch) {
    m_touchBegin = touch->getLocation();
    if (m_currentGun && gunContains(m_touchBegin)) {
        m_currentGun->openFire();
        m_fireTouchId = touch->getID();
    }
    Layer::onTouchBegan(touch);
    return true;
}

void GameScene::onTouchMoved(engine::Touch* touch) {
    const int id = touch->getID();
    if (id != m_fireTouchId && id != m_buttonTouchId && isPlaying() && !m_panningBlocked)
        pan(touch->getDelta());
    Layer::onTouchMoved(touch);
}

void GameScene::onTouchEnded(engine::Touch* touch) {
    if (touch->getID() == m_fireTouchId) {
        if (m_currentGun) m_currentGun->ceaseFire();
        m_fireTouchId = NO_TOUCH;
    }
    Layer::onTouchEnded(touch);
}

void GameScene::onTouchCancelled(engine::Touch* touch) {
    engine::log(TAG, "ccTouchCancelled");
    if (touch->getID() == m_fireTouchId) {
        if (m_currentGun) m_currentGun->ceaseFire();
        m_fireTouchId = NO_TOUCH;
    }
    if (touch->getID() == m_buttonTouchId) {
        m_buttonTouchId = -1;
        m_pressedButton = -1;
    }
    Layer::onTouchCancelled(touch);
}

bool GameScene::gunContains(const engine::Vec2& point) const {
    const engine::Size& size = m_currentGun->getContentSize();
    const engine::Vec2 a = m_currentGun->convertToWorldSpace(engine::Vec2(0.f, 0.f));
    const engine::Vec2 b = m_currentGun->convertToWorldSpace(engine::Vec2(size.width, size.height));
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
    return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
}

void GameScene::pan(const engine::Vec2& delta) {
    if (!m_worldNode) return;
    const engine::Size& content = m_worldNode->getContentSize();
    const float scaledWidth = content.width * m_worldNode->getScaleX();
    const float scaledHeight = content.height * m_worldNode->getScaleY();
    // The signed sum: only moves right and up reach the fast factor.
    float factor = delta.x + delta.y > FAST_MOVE ? FAST_FACTOR : SLOW_FACTOR;
    factor *= Player::getSensitivity();
    float x = m_worldNode->getPositionX() - delta.x * factor;
    x = x > 0.f ? 0.f : std::max(x, m_windowSize.width - scaledWidth);
    float y = m_worldNode->getPositionY() - delta.y * factor;
    y = y > 0.f ? 0.f : std::max(y, m_windowSize.height - scaledHeight);
    m_worldNode->setPosition(x, y);
}

// ---- gun views ----

void GameScene::initGunView() {
    for (GameGun*& gun : m_loadoutGuns) {
        if (gun) gun->release();
        gun = nullptr;
    }
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        GunData* record = GameData::getSelectedGun(slot);
        if (!record) continue;
        record->initData();
        record->doRefillAmmo(GameData::isBufferEquiped(BUF_UNLIMITED_AMMO));
        record->save();
        if (GameGun* gun = GameGun::create(record)) {
            gun->retain();
            m_loadoutGuns[static_cast<std::size_t>(slot)] = gun;
        }
    }
    m_currentSlot = GameData::getLastGunIndex();
    m_currentGun = getLoadoutGun(m_currentSlot);
    if (!m_currentGun) {
        // The stored slot holds no gun: the other one.
        m_currentSlot = (m_currentSlot + 1) % SLOT_COUNT;
        m_currentGun = getLoadoutGun(m_currentSlot);
    }
    attachGunView();
    updateAmmo();
    updateHeatBar();
}

void GameScene::attachGunView() {
    if (!m_currentGun) return;
    float x = m_windowSize.width;
    const GUN_ID id = m_currentGun->getGunData()->getGunID();
    if (id == GUN_M4A1) x += 10.f;
    if (id == GUN_AK47) x += 30.f;
    m_currentGun->setAnchorPoint(engine::Vec2(1.f, 0.f));
    m_currentGun->setPosition(x, -5.f);
    m_currentGun->setScaleX(m_windowSize.width / 1024.f);
    m_currentGun->setScaleY(m_windowSize.height / 614.f);
    addChild(m_currentGun, Z_GUN);
    if (engine::Sprite* dot = m_currentGun->getDot()) {
        dot->setPosition(m_windowSize.width / 2.f, m_windowSize.height / 2.f);
        addChild(dot, Z_DOT);
    }
}
