/*
 * Draws the pause menu and turns touches into settings and requests to the scene. The switches and
 * buttons hand over to m_scene, which does the work; the switches then show what Player has
 * stored. A touch on the slider moves the indicator, and its release converts the indicator's
 * position into a sensitivity, stores it in Player and informs the scene. layout() must come
 * before updateBar() and any touch, since the track's position and the touch area are derived from
 * it.
 */
#include "battle/overlay/GamePauseLayer.h"

#include <algorithm>

#include "battle/overlay/OverlayParts.h"
#include "battle/scene/GameScene.h"
#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/SwitchButton.h"

namespace {
const engine::Color3B TITLE_COLOUR(0, 255, 225);
const engine::Color3B TEXT_COLOUR(234, 230, 202);
const engine::Rect FRAME_CAPS(110.f, 15.f, 16.f, 145.f);
const engine::Rect BUTTON_CAPS(0.f, 0.f, 153.f, 83.f);
const engine::Rect TRACK_CAPS(2.f, 2.f, 30.f, 2.f);
const engine::Size CONTENT_SIZE(499.f, 225.f);
}  // namespace

GamePauseLayer* GamePauseLayer::create() {
    return engine::createWithInit<GamePauseLayer>();
}

// The scene is set after init() has run, so init() must not rely on it. Without a scene the
// callbacks skip their call to it.
GamePauseLayer* GamePauseLayer::create(GameScene* scene) {
    GamePauseLayer* layer = create();
    if (layer) layer->m_scene = scene;
    return layer;
}

bool GamePauseLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, DIM))) return false;
    m_background = OverlayParts::sprite(this, "attribute_bg.png");
    if (m_background) m_background->setScale(1.2f);
    // A node without a picture that holds the slider. It is a sibling of the background, so the
    // background's scale of 1.2 does not stretch the track or its touch coordinates.
    m_content = engine::Sprite::create();
    if (m_content) m_content->setContentSize(CONTENT_SIZE);
    m_frame = OverlayParts::panel("pause_frame.png", FRAME_CAPS, engine::Size(447.f, 186.f));
    m_title = OverlayParts::text("pause_gametitle");
    if (m_title) m_title->setColor(TITLE_COLOUR);

    m_musicCaption = OverlayParts::text("pause_music", 0.8f);
    m_soundCaption = OverlayParts::text("pause_sound");
    m_musicSwitch = SwitchButton::createWithSpriteFrame(OverlayParts::sprite(this, "btn_on.png"),
                                                        OverlayParts::sprite(this, "btn_off.png"), this,
                                                        menu_selector(GamePauseLayer::musicCallback));
    m_soundSwitch = SwitchButton::createWithSpriteFrame(OverlayParts::sprite(this, "btn_on.png"),
                                                        OverlayParts::sprite(this, "btn_off.png"), this,
                                                        menu_selector(GamePauseLayer::soundCallback));
    for (SwitchButton* button : {m_musicSwitch, m_soundSwitch})
        if (button) button->setScale(0.8f);

    engine::Scale9Sprite* resumeImage =
        OverlayParts::panel("btn_accept_bg.png", BUTTON_CAPS, engine::Size(86.f, 47.f));
    engine::Scale9Sprite* quitImage =
        OverlayParts::panel("btn_accept_bg.png", BUTTON_CAPS, engine::Size(86.f, 47.f));
    if (resumeImage)
        m_resumeButton = ScaleMenuItemSprite::create(resumeImage, resumeImage, this,
                                                     menu_selector(GamePauseLayer::resumeCallback));
    if (quitImage)
        m_quitButton = ScaleMenuItemSprite::create(quitImage, quitImage, this,
                                                   menu_selector(GamePauseLayer::quitCallback));
    m_resumeLabel = OverlayParts::text("resume", 0.6f);
    m_quitLabel = OverlayParts::text("quit", 0.6f);

    m_sensitivityCaption = OverlayParts::text("sensitivity", 0.8f);
    m_sliderBar = OverlayParts::panel("scroll_bar_frame.png", TRACK_CAPS, engine::Size(190.f, 8.f));
    m_indicator = OverlayParts::sprite(this, "scroll_bar_indi.png");
    if (m_indicator) m_indicator->setScaleY(0.1f);
    m_indicatorTip = OverlayParts::sprite(this, "scroll_bar_indi_tri.png");
    for (engine::LabelBMFont* text :
         {m_musicCaption, m_soundCaption, m_resumeLabel, m_quitLabel, m_sensitivityCaption})
        if (text) text->setColor(TEXT_COLOUR);

    if (!addChildItems()) return false;
    layout();
    showSwitches();
    updateBar();
    return true;
}

// Checks all widgets before attaching the first, so that init() fails without a half-built tree
// and layout() can go without null checks.
bool GamePauseLayer::addChildItems() {
    if (!m_background || !m_content || !m_frame || !m_title || !m_musicCaption || !m_soundCaption ||
        !m_musicSwitch || !m_soundSwitch || !m_resumeButton || !m_quitButton || !m_resumeLabel ||
        !m_quitLabel || !m_sensitivityCaption || !m_sliderBar || !m_indicator || !m_indicatorTip)
        return false;
    addChild(m_background);
    addChild(m_content);
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             m_frame, m_title, m_musicCaption, m_musicSwitch, m_soundCaption, m_soundSwitch, m_resumeButton,
             m_quitButton, m_sensitivityCaption})
        m_background->addChild(node);
    m_resumeButton->addChild(m_resumeLabel);
    m_quitButton->addChild(m_quitLabel);
    m_content->addChild(m_sliderBar);
    m_content->addChild(m_indicator);
    m_content->addChild(m_indicatorTip);
    registerMenuItem(m_musicSwitch);
    registerMenuItem(m_soundSwitch);
    registerMenuItem(m_resumeButton);
    registerMenuItem(m_quitButton);
    return true;
}

void GamePauseLayer::layout() {
    LayoutUtil::layoutParentCenter(m_background);
    LayoutUtil::layoutParentCenter(m_content);
    LayoutUtil::layoutParentTop(m_frame, 5.f, -20.f);
    LayoutUtil::layoutParentRightTop(m_title, -90.f, -30.f);
    LayoutUtil::layoutParentLeftTop(m_musicCaption, 43.f, -33.f);
    LayoutUtil::layoutParentLeftTop(m_musicSwitch, 113.f, -30.f);
    LayoutUtil::layoutParentLeftTop(m_soundCaption, 43.f, -90.f);
    LayoutUtil::layoutParentLeftTop(m_soundSwitch, 113.f, -87.f);
    LayoutUtil::layoutParentRightBottom(m_resumeButton, -20.f, 18.f);
    LayoutUtil::layoutParentLeftBottom(m_quitButton, 33.f, 18.f);
    LayoutUtil::layoutParentCenter(m_resumeLabel, 0.f, 1.f);
    LayoutUtil::layoutParentCenter(m_quitLabel, 0.f, 1.f);
    LayoutUtil::layoutParentBottom(m_sensitivityCaption, 40.f, 55.f);
    LayoutUtil::layoutParentRightBottom(m_sliderBar, -55.f, 105.f);
    const float y = m_sliderBar->boundingBox().getMidY() - 2.f;
    m_indicator->setPositionY(y);
    m_indicatorTip->setPositionY(y);

    // The area in this layer's space, as wide as 1.2 times the track's inside.
    const engine::Rect content = m_content->boundingBox();
    // The track's box is in the content's space and the content's box in this layer's, so their
    // corners add up as long as the content is not scaled. For the 190 by 8 track the area is 1.2
    // * (190 - 10) = 216 wide and 28 high; sliderX() clamps touches that land beyond the right
    // end.
    const engine::Rect bar = m_sliderBar->boundingBox();
    m_sliderArea = engine::Rect(content.getMinX() + bar.getMinX() + TOUCH_INSET,
                                content.getMinY() + bar.getMinY() - 10.f,
                                1.2f * (bar.size.width - 2.f * TOUCH_INSET), bar.size.height + 20.f);
}

// The same overlay comes back on each pause, so the switches and the slider are read afresh from
// Player.
void GamePauseLayer::onEnter() {
    Layer::onEnter();
    showSwitches();
    updateBar();
}

// The selected state stands for off, hence the negation.
void GamePauseLayer::showSwitches() {
    if (m_musicSwitch) m_musicSwitch->setSelected(!Player::isMusicEnabled());
    if (m_soundSwitch) m_soundSwitch->setSelected(!Player::isSoundEnabled());
}

float GamePauseLayer::barLeft() const {
    return m_sliderBar ? m_sliderBar->boundingBox().getMinX() : 0.f;
}

float GamePauseLayer::barWidth() const {
    return m_sliderBar ? m_sliderBar->boundingBox().size.width : 0.f;
}

void GamePauseLayer::putIndicator(float x) {
    if (m_indicator) m_indicator->setPositionX(x);
    if (m_indicatorTip) m_indicatorTip->setPositionX(x + 1.f);
}

// Maps the stored value linearly onto the track's inside. With a range of 0.5 to 3.0 and a track
// 190 wide, 1.75 is halfway, so the indicator stands 5 + 180 * 0.5 = 95 points from the left end.
// onTouchEnded() does the inverse, and the two must change together.
void GamePauseLayer::updateBar() {
    const float s = Player::getSensitivity();
    const float inside = barWidth() - 2.f * TOUCH_INSET;
    putIndicator(barLeft() + TOUCH_INSET +
                 inside * (s - Player::SENSITIVITY_MIN) /
                     (Player::SENSITIVITY_MAX - Player::SENSITIVITY_MIN));
}

// Needs m_content, which the callers ensure by testing m_dragging first. The track must be at
// least twice the inset wide, since std::clamp requires its lower bound not to exceed the upper.
float GamePauseLayer::sliderX(const engine::Touch* touch, float inset) const {
    const float x = m_content->convertTouchToNodeSpace(touch).x;
    return std::clamp(x, barLeft() + inset, barLeft() + barWidth() - inset);
}

// Where a touch begins settles whether it is a drag; moves and the release go by m_dragging. The
// indicator jumps at once, so a tap without movement sets a value too.
bool GamePauseLayer::onTouchBegan(engine::Touch* touch) {
    m_dragging = m_content && m_sliderArea.containsPoint(convertTouchToNodeSpace(touch));
    if (m_dragging) putIndicator(sliderX(touch, TOUCH_INSET));
    return Layer::onTouchBegan(touch);
}

void GamePauseLayer::onTouchMoved(engine::Touch* touch) {
    // The wider inset narrows what a drag can reach: 21 to 169 on the 190-point track, which gives
    // sensitivities of about 0.72 to 2.78, whereas a tap covers 0.5 to 3.0.
    if (m_dragging) putIndicator(sliderX(touch, DRAG_INSET));
    Layer::onTouchMoved(touch);
}

void GamePauseLayer::onTouchEnded(engine::Touch* touch) {
    if (m_dragging && m_indicator) {
        m_dragging = false;
        const float inside = barWidth() - 2.f * TOUCH_INSET;
        // The value comes from the indicator as last moved, not from the release point.
        const float share = (m_indicator->getPositionX() - barLeft() - TOUCH_INSET) / inside;
        Player::setSensitivity(Player::SENSITIVITY_MIN +
                               share * (Player::SENSITIVITY_MAX - Player::SENSITIVITY_MIN));
        // Called after the value is stored, so the scene can read the new one.
        if (m_scene) m_scene->endSetSensitivity();
    }
    updateBar();
    Layer::onTouchEnded(touch);
}

// A cancelled touch stores nothing: the indicator jumps back to the sensitivity in Player.
void GamePauseLayer::onTouchCancelled(engine::Touch* touch) {
    m_dragging = false;
    updateBar();
    Layer::onTouchCancelled(touch);
}

// The switch is set from Player after the scene has handled the press, so it shows the stored
// setting even if the scene left that unchanged or there is no scene.
void GamePauseLayer::musicCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (m_scene) m_scene->musicSwitchCallback(this);
    if (m_musicSwitch) m_musicSwitch->setSelected(!Player::isMusicEnabled());
}

void GamePauseLayer::soundCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (m_scene) m_scene->soundSwitchCallback(this);
    if (m_soundSwitch) m_soundSwitch->setSelected(!Player::isSoundEnabled());
}

// The layer does not remove itself; resuming is left to the scene.
void GamePauseLayer::resumeCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (m_scene) m_scene->onBtnResume(this);
}

void GamePauseLayer::quitCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (m_scene) m_scene->onBtnQuit(this);
}
