// Touch control (the head-up display's buttons, aiming by panning the world node, firing by a
// finger on the gun) and the gun views in the player's hands.
#include <algorithm>
#include <cmath>

#include "battle/gun/GameGun.h"
#include "battle/scene/GameGuideLayer.h"
#include "battle/scene/GameScene.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "frame/SoundPlayer.h"

namespace {
const char* TAG = "GameScene";
// Fast moves right and up pan further.
constexpr float FAST_MOVE = 30.f;
// The factor multiplies the finger's distance, and pan() then multiplies it by the player's
// sensitivity. At sensitivity 1, a move of 10 shifts the world by 15, and a fast one of 40 to the
// right shifts it by 80.
constexpr float FAST_FACTOR = 2.f;
constexpr float SLOW_FACTOR = 1.5f;
}  // namespace

// Buttons are tried before the gun, so a finger on a button that overlaps the gun presses it
// without firing. Where buttons overlap, the lowest tag wins. The touch id stored here decides
// what the later events of that finger do: release the button, cease fire or, for other fingers,
// pan.
bool GameScene::onTouchBegan(engine::Touch* touch) {
    m_touchBegin = touch->getLocation();
    for (int tag = 0; tag < HUD_BUTTON_COUNT; ++tag) {
        engine::Sprite* button = getHudButton(tag);
        if (!button) continue;
        // Hidden buttons are pressed too and their handlers decide; only the cooldown button,
        // which stands where the heat bar is, counts while it is shown.
        if (tag == BTN_COOLDOWN && !button->isVisible()) continue;
        if (!windowRect(button).containsPoint(m_touchBegin)) continue;
        // A press that replaces one still held gives the held button its size back.
        if (engine::Sprite* held = getHudButton(m_pressedButton); held && held != button) held->setScale(1.f);
        // Tag and touch id belong together: the tag says which button to restore, the id says
        // which finger may release it. Both are set here and cleared together.
        m_pressedButton = tag;
        m_buttonTouchId = touch->getID();
        Layer::onTouchBegan(touch);
        button->setScale(PRESSED_SCALE);
        return true;
    }
    if (m_currentGun && windowRect(m_currentGun).containsPoint(m_touchBegin)) {
        m_currentGun->openFire();
        m_fireTouchId = touch->getID();
    }
    Layer::onTouchBegan(touch);
    return true;
}

void GameScene::onTouchMoved(engine::Touch* touch) {
    const int id = touch->getID();
    // The fingers on the gun and on a button never pan, so the player can hold fire with one
    // finger and aim with another.
    if (id != m_fireTouchId && id != m_buttonTouchId && isPlaying() && !m_panningBlocked) {
        const engine::Vec2 delta = touch->getDelta();
        pan(delta);
        countGuideDrag(delta);
    }
    Layer::onTouchMoved(touch);
}

void GameScene::onTouchEnded(engine::Touch* touch) {
    // A button's handler may cause the scene to be let go of, and Layer::onTouchEnded still needs
    // it afterwards. This reference holds it until the method returns.
    engine::RefPtr<GameScene> keep(this);
    const int id = touch->getID();
    if (id == m_fireTouchId) {
        if (m_currentGun) m_currentGun->ceaseFire();
        m_fireTouchId = NO_TOUCH;
    }
    if (id == m_buttonTouchId) {
        const int tag = m_pressedButton;
        engine::RefPtr<engine::Sprite> button(getHudButton(tag));
        // The press is cleared before the handler runs, so whatever the handler starts finds no
        // button held. The tag was copied above for that reason.
        m_buttonTouchId = -1;
        m_pressedButton = -1;
        if (button) {
            const bool inside = releaseRect(button.get()).containsPoint(touch->getLocation());
            button->setScale(1.f);
            if (inside) {
                if (tag == BTN_PAUSE) SoundPlayer::play(SND_CLICK, 1, 0);
                onHudButton(tag, button.get());
            }
        }
    }
    Layer::onTouchEnded(touch);
}

// Does the same clean-up as onTouchEnded, but a cancelled press never reaches onHudButton.
void GameScene::onTouchCancelled(engine::Touch* touch) {
    engine::log(TAG, "ccTouchCancelled");
    if (touch->getID() == m_fireTouchId) {
        if (m_currentGun) m_currentGun->ceaseFire();
        m_fireTouchId = NO_TOUCH;
    }
    if (touch->getID() == m_buttonTouchId) {
        if (engine::Sprite* button = getHudButton(m_pressedButton)) button->setScale(1.f);
        m_buttonTouchId = -1;
        m_pressedButton = -1;
    }
    Layer::onTouchCancelled(touch);
}

void GameScene::onHudButton(int tag, engine::Node* button) {
    switch (tag) {
        case BTN_PAUSE:
            onBtnPause(button);
            break;
        case BTN_AID:
            onBtnAid(button);
            break;
        case BTN_GRENADE:
            onGrenade(button);
            break;
        case BTN_BUY_CLIP:
            onBuyClip(button);
            break;
        case BTN_SWITCH:
            onBtnSwitch(button);
            break;
        case BTN_RELOAD:
            onReloadBtn(button);
            break;
        case BTN_COOLDOWN:
            onCooldown(button);
            break;
        default:
            break;
    }
}

// Converts two opposite corners, then sorts them, so a mirrored node still gets a positive size:
// corners at x 300 and 200 give x 200 and width 100. The node's current scale is included.
engine::Rect GameScene::windowRect(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0.f, 0.f));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

// Gives the button's area at full size while it is still drawn at its pressed scale, so the
// release is tested against the unshrunk button. Example, with a centred anchor and unscaled
// parents: width 100 at scale 0.8 has its left edge 40 from the centre; the shift of 100 * 0.2 *
// 0.5 = 10 makes that 50, and 80 / 0.8 gives back 100.
engine::Rect GameScene::releaseRect(const engine::Node* button) {
    const engine::Size& size = button->getContentSize();
    const engine::Vec2 a = button->convertToWorldSpace(engine::Vec2(0.f, 0.f));
    const engine::Vec2 b = button->convertToWorldSpace(engine::Vec2(size.width, size.height));
    const float sx = button->getScaleX(), sy = button->getScaleY();
    // The divisions below need scales other than zero.
    if (sx == 0.f || sy == 0.f) return engine::Rect();
    return engine::Rect(a.x - size.width * (1.f - sx) * 0.5f, a.y - size.height * (1.f - sy) * 0.5f,
                        (b.x - a.x) / sx, (b.y - a.y) / sy);
}

// Sums right, left, up and down separately, so moving back and forth does not cancel out. A
// delta.x of -5 adds 5 to the left sum. The first sum to reach the threshold ends the aiming step.
void GameScene::countGuideDrag(const engine::Vec2& delta) {
    if (!m_guideMode || m_aimDone || !m_guideHost) return;
    if (delta.x > 0.f)
        m_dragSums[0] += delta.x;
    else
        m_dragSums[1] -= delta.x;
    if (delta.y > 0.f)
        m_dragSums[2] += delta.y;
    else
        m_dragSums[3] -= delta.y;
    for (float sum : m_dragSums) {
        if (sum < GUIDE_MIN_MOVE_DISTANCE) continue;
        // Set before the switch, so the guide moves on to firing only once.
        m_aimDone = true;
        m_guideHost->switchToGuide(GGT_FIRE);
        return;
    }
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
    // Keeps the window inside the world, which must be at least as large as the window once
    // scaled. With a window 800 wide and a world 1200 wide, x stays between -400 and 0.
    x = x > 0.f ? 0.f : std::max(x, m_windowSize.width - scaledWidth);
    float y = m_worldNode->getPositionY() - delta.y * factor;
    y = y > 0.f ? 0.f : std::max(y, m_windowSize.height - scaledHeight);
    m_worldNode->setPosition(x, y);
}

// ---- gun views ----

void GameScene::initGunView() {
    // Each filled slot owns one reference, so guns of an earlier call are released before the
    // slots are filled again.
    for (GameGun*& gun : m_loadoutGuns) {
        if (gun) gun->release();
        gun = nullptr;
    }
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        GunData* record = GameData::getSelectedGun(slot);
        if (!record) continue;
        record->initData();
        record->doRefillAmmo(GameData::isBufferEquiped(BUF_UNLIMITED_AMMO));
        // Saved after the refill, so the stored record holds the refilled ammo.
        record->save();
        if (GameGun* gun = GameGun::create(record)) {
            // Only the gun in hand becomes a child of the scene; this reference keeps the other
            // one alive.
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
    // Anchored at its lower right corner, the gun hangs from the right edge of the window. The
    // offsets above push two models further out, by 10 and 30 units that are not scaled with the
    // window.
    m_currentGun->setAnchorPoint(engine::Vec2(1.f, 0.f));
    m_currentGun->setPosition(x, -5.f);
    m_currentGun->setScaleX(m_windowSize.width / 1024.f);
    m_currentGun->setScaleY(m_windowSize.height / 614.f);
    addChild(m_currentGun, Z_GUN);
    // The dot is a child of the scene, not of the gun. The gun's scale does not touch it, and
    // removing the gun leaves it on screen unless it is removed too.
    if (engine::Sprite* dot = m_currentGun->getDot()) {
        dot->setPosition(m_windowSize.width / 2.f, m_windowSize.height / 2.f);
        addChild(dot, Z_DOT);
    }
}
