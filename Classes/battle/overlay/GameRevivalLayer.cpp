/*
 * Builds the popup over a red tint and turns its two buttons into two ways on. Both end in
 * leave(), which uses m_closed to detach the layer and tell the scene once. revive() starts the
 * purchase first and leaves the scene waiting, while close() also asks the scene to go on to the
 * result. Without a scene the popup still works, but nobody is told that it went.
 */
#include "battle/overlay/GameRevivalLayer.h"

#include "battle/overlay/OverlayParts.h"
#include "battle/scene/GameScene.h"
#include "data/IAPData.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "net/IAPManager.h"

namespace {
const engine::Color3B TITLE_COLOUR(1, 255, 229);
const engine::Rect MESSAGE_CAPS(14.f, 16.f, 5.f, 38.f);
const engine::Rect BUTTON_CAPS(0.f, 0.f, 153.f, 83.f);
}  // namespace

GameRevivalLayer* GameRevivalLayer::create() {
    return engine::createWithInit<GameRevivalLayer>();
}

// The scene is set after init() has run, so init() can't use m_scene.
GameRevivalLayer* GameRevivalLayer::create(GameScene* scene) {
    GameRevivalLayer* layer = create();
    if (layer) layer->m_scene = scene;
    return layer;
}

bool GameRevivalLayer::init() {
    if (!initWithColor(engine::Color4B(255, 0, 0, 75))) return false;
    LayoutUtil::fitScreen(this);

    m_background = OverlayParts::sprite(this, "attribute_bg.png");
    engine::Sprite* titlePlate = OverlayParts::sprite(this, "title_bg.png");
    engine::LabelBMFont* title = OverlayParts::text("game_revival_title");
    m_closeButton = OverlayParts::closeButton(this, this, menu_selector(GameRevivalLayer::close));
    engine::Scale9Sprite* message =
        OverlayParts::panel("mission_reward_bg.png", MESSAGE_CAPS, engine::Size(390.f, 110.f));
    engine::LabelBMFont* text = OverlayParts::text("game_revival");
    engine::Scale9Sprite* reviveImage =
        OverlayParts::panel("btn_accept_bg.png", BUTTON_CAPS, engine::Size(190.f, 90.f));
    // Without its picture the button stays null, and the check below then fails init().
    if (reviveImage)
        m_reviveButton = ScaleMenuItemSprite::create(reviveImage, reviveImage, this,
                                                     menu_selector(GameRevivalLayer::revive));
    engine::LabelBMFont* reviveLabel = OverlayParts::text("revival", 0.8f);
    if (!m_background || !titlePlate || !title || !m_closeButton || !message || !text || !m_reviveButton ||
        !reviveLabel)
        return false;

    // The layoutParent calls work from the parent, so each node is attached before it is placed.
    // Positive y is upwards: 65 lifts the title plate and -31 lowers the message.
    addChild(m_background);
    LayoutUtil::layoutParentCenter(m_background);
    m_background->addChild(titlePlate);
    LayoutUtil::layoutParentTop(titlePlate, 0.f, 65.f);
    title->setColor(TITLE_COLOUR);
    titlePlate->addChild(title);
    LayoutUtil::layoutParentCenter(title);
    m_background->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton, 13.f, 13.f);
    m_background->addChild(message);
    LayoutUtil::layoutParentTop(message, 0.f, -31.f);
    text->setAlignment(engine::TextHAlignment::CENTER);
    message->addChild(text);
    LayoutUtil::layoutParentCenter(text, 0.f, 5.f);
    m_background->addChild(m_reviveButton);
    LayoutUtil::layoutParentBottom(m_reviveButton, 0.f, -20.f);
    m_reviveButton->addChild(reviveLabel);
    LayoutUtil::layoutParentCenter(reviveLabel, 0.f, 3.f);
    registerMenuItem(m_closeButton);
    registerMenuItem(m_reviveButton);
    return true;
}

bool GameRevivalLayer::onTouchBegan(engine::Touch* touch) {
    return Layer::onTouchBegan(touch);
}

// m_closed is set before the removal and the scene's callback, so a call made from inside either
// returns false. Members are still used after the removal, so callers must hold a reference.
bool GameRevivalLayer::leave() {
    if (m_closed) return false;
    m_closed = true;
    removeFromParentAndCleanup(true);
    if (m_scene) m_scene->onRevivalClosed(this);
    return true;
}

void GameRevivalLayer::revive(engine::Ref*) {
    engine::RefPtr<GameRevivalLayer> keep(this);
    // A second tap must not start a second purchase.
    if (m_closed) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    // The store answers later; the battle stays over until then.
    IAPManager::getInstance()->purchaseItem(IAPData::REVIVAL);
    leave();
}

void GameRevivalLayer::close(engine::Ref*) {
    engine::RefPtr<GameRevivalLayer> keep(this);
    // A false leave() means the popup had already gone, so interceptResult() runs once at the
    // most.
    GameScene* scene = m_scene;
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (!leave() || !scene) return;
    scene->interceptResult();
}
