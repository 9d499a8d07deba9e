/*
 * Turns a step's GuideLook into nodes and runs them: init calls initGuide, which usually goes
 * through buildStep to buildLook, and that creates figure, panels, label, pointer and prompt
 * before starting the typewriter. From then on update reveals the text, and either update or a tap
 * through completeByTap finishes it and brings out the prompt and a withheld pointer. showGuide
 * and hideGuide only fade what was built, as the flags in m_look choose. The steps share m_typing,
 * which decides whether a tap completes the text or acts, and m_tapped, which lets a figure step
 * act once.
 */
#include "menu/guide/GuideBaseLayer.h"

#include <cstdio>

#include "data/LocalizationManager.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/guide/Guide00NPC.h"
#include "menu/guide/Guide11Accept.h"
#include "menu/guide/Guide15Name.h"

using engine::Rect;
using engine::Vec2;

namespace {
const char* const GIRL_BODY = "Images/ui/NPC/girl_body.png";
const char* const BOY_BODY = "Images/ui/NPC/boy_body.png";
const Rect BODY_SOURCE(0.f, 0.f, 320.f, 408.f);
// The stretchable middle of the 320-wide picture: 305 left and 10 right keep their size, so at a
// width of 680 the 5 in between grow to 365. BOY_CAPS mirrors this, with 8 left, 296 right and 16
// growing to 376.
const Rect GIRL_CAPS(305.f, 60.f, 5.f, 20.f);
const Rect BOY_CAPS(8.f, 0.f, 16.f, 408.f);
const char* const VOICE_OVER_BOX = "game_buy.png";
const Rect VOICE_OVER_CAPS(48.f, 48.f, 41.f, 41.f);
const engine::Size VOICE_OVER_SIZE(482.f, 237.f);
const char* const PROMPT = "text_touch.png";
}  // namespace

const engine::Size GuideBaseLayer::FIGURE_SIZE(680.f, 408.f);

bool GuideBaseLayer::init() {
    if (!Layer::init()) return false;
    // Fitted before initGuide, because the step's children are laid out against this layer.
    LayoutUtil::fitScreen(this);
    initGuide();
    return true;
}

engine::Sprite* GuideBaseLayer::makeSprite(const std::string& name) {
    return ResourceManager::getInstance()->createSprite(this, name, false);
}

// Prepares the typewriter but doesn't start it: the label begins empty and m_text holds the whole
// string. A type value of 4 looks up "guide_04"; a null result becomes an empty text.
void GuideBaseLayer::initText(GuideType type) {
    char key[16];
    std::snprintf(key, sizeof key, "guide_%02d", static_cast<int>(type));
    const char* text = LocalizationManager::getInstance()->getLocalizedString(key);
    m_text = text ? text : "";
    m_shown = 0;
    // Counted in UTF-8 characters, not bytes, to match utf8Substr in update; an accented letter of
    // two bytes counts as one step.
    m_total = Utils::utf8Strlen(m_text);
    m_label = engine::LabelBMFont::create("", FontConstant::BMFONT_VURUVA_2014, TEXT_WIDTH,
                                          engine::TextHAlignment::LEFT);
    // Anchored at the top left, so the text grows to the right and down as characters arrive.
    if (m_label) m_label->setAnchorPoint(Vec2(0.f, 1.f));
}

void GuideBaseLayer::initGirl() {
    m_isBoy = false;
    removeFigure();
    m_figure = Utils::createScale9Sprite(GIRL_BODY, BODY_SOURCE, GIRL_CAPS, FIGURE_SIZE);
    if (!m_figure) return;
    m_handItem = makeSprite("girl_hand_pistol.png");
    if (m_handItem) {
        m_figure->addChild(m_handItem);
        LayoutUtil::layoutParentCenter(m_handItem);
    }
    m_eye = makeSprite("girl_eye_closed.png");
    if (m_eye) {
        // The closed-eye picture stays invisible while the text types, although showNPC already
        // runs its blink; update makes it visible at the end.
        m_eye->setVisible(false);
        m_figure->addChild(m_eye);
        LayoutUtil::layoutParentLeft(m_eye);
    }
}

void GuideBaseLayer::initBoy() {
    m_isBoy = true;
    removeFigure();
    m_figure = Utils::createScale9Sprite(BOY_BODY, BODY_SOURCE, BOY_CAPS, FIGURE_SIZE);
    if (!m_figure) return;
    m_handItem = makeSprite("boy_hand_pistol.png");
    if (m_handItem) {
        m_figure->addChild(m_handItem);
        LayoutUtil::layoutParentCenter(m_handItem);
    }
    m_eye = makeSprite("boy_eye_closed.png");
    if (m_eye) {
        m_eye->setVisible(false);
        m_figure->addChild(m_eye);
        LayoutUtil::layoutParentRight(m_eye);
    }
}

// The box has no eyes or hand item of its own, and m_isBoy is left as it was. On a fresh layer
// that is true, so the prompt takes the boy's place at the lower left.
void GuideBaseLayer::initVoiceOver() {
    removeFigure();
    engine::Scale9Sprite* box = Utils::createScale9(VOICE_OVER_BOX, VOICE_OVER_CAPS);
    if (box) box->setContentSize(VOICE_OVER_SIZE);
    m_figure = box;
}

// The hand item, eye and prompt are children of the figure and leave with it, so their pointers
// are cleared too; otherwise later calls would reach nodes that may be gone. The label is dropped
// as well, so initText has to come after the figure is made.
void GuideBaseLayer::removeFigure() {
    if (m_figure) m_figure->removeFromParent();
    m_figure = nullptr;
    m_handItem = nullptr;
    m_eye = nullptr;
    m_touchPrompt = nullptr;
    m_label = nullptr;
}

void GuideBaseLayer::initCharHand(const std::string& item) {
    if (item.empty() || !m_figure) return;
    // The old item goes before the new one is looked up, so a missing picture leaves the figure
    // without a hand item.
    if (m_handItem) m_handItem->removeFromParent();
    m_handItem = makeSprite(std::string(m_isBoy ? "boy_hand_" : "girl_hand_") + item + ".png");
    if (!m_handItem) return;
    m_figure->addChild(m_handItem);
    if (m_isBoy)
        LayoutUtil::layoutParentRight(m_handItem);
    else
        LayoutUtil::layoutParentLeft(m_handItem);
}

void GuideBaseLayer::initArrow() {
    m_pointer = makeSprite("guide_arrow.png");
}

void GuideBaseLayer::initHand() {
    m_pointer = makeSprite("hand.png");
}

// Needs the figure, which becomes the prompt's parent; a step without one gets no prompt. It stays
// hidden until showTouch.
void GuideBaseLayer::initTouch() {
    if (!m_figure) return;
    m_touchPrompt = makeSprite(PROMPT);
    if (!m_touchPrompt) return;
    m_figure->addChild(m_touchPrompt);
    m_touchPrompt->setScale(PROMPT_SCALE);
    if (m_isBoy)
        LayoutUtil::layoutParentLeftBottom(m_touchPrompt, 50.f, 14.f);
    else
        LayoutUtil::layoutParentRightBottom(m_touchPrompt, -72.f, 14.f);
    m_touchPrompt->setVisible(false);
}

void GuideBaseLayer::showTouch() {
    if (!m_touchPrompt) return;
    m_touchPrompt->stopAllActions();
    m_touchPrompt->setVisible(true);
    m_touchPrompt->setOpacity(0);
    // One pulse lasts 1.3 seconds: 0.3 in, 0.5 held, 0.3 out and 0.2 dark.
    m_touchPrompt->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::FadeIn::create(0.3f),
        engine::DelayTime::create(0.5f),
        engine::FadeOut::create(0.3f),
        engine::DelayTime::create(0.2f),
    })));
}

void GuideBaseLayer::blink(engine::Node* eye) {
    if (!eye) return;
    eye->stopAllActions();
    // A single blink, 2 seconds of rest, a double blink and 3 seconds of rest make a cycle of 5.6
    // seconds.
    eye->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::FadeIn::create(0.1f),
        engine::FadeOut::create(0.1f),
        engine::DelayTime::create(2.f),
        engine::FadeIn::create(0.1f),
        engine::FadeOut::create(0.1f),
        engine::FadeIn::create(0.1f),
        engine::FadeOut::create(0.1f),
        engine::DelayTime::create(3.f),
    })));
}

void GuideBaseLayer::showNPC() {
    if (!m_figure) return;
    m_figure->stopAllActions();
    m_figure->setOpacity(0);
    m_figure->runAction(engine::FadeIn::create(SHOW_TIME));
    // The eyes stay shut-invisible until the text completes on its own.
    blink(m_eye);
}

void GuideBaseLayer::hideNPC() {
    if (m_eye) {
        // The blink repeats for ever, so it is stopped here instead of running on through the
        // figure's fade.
        m_eye->stopAllActions();
        m_eye->setVisible(false);
    }
    fadeOut(m_figure, HIDE_TIME);
}

void GuideBaseLayer::fadeIn(engine::Node* node, float time) {
    if (!node) return;
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(time));
}

void GuideBaseLayer::fadeOut(engine::Node* node, float time) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(engine::FadeOut::create(time));
}

void GuideBaseLayer::showLayers() {
    fadePanels(SHOW_TIME, PANEL_OPACITY);
}

void GuideBaseLayer::hideLayers() {
    fadePanels(HIDE_TIME, 0);
}

void GuideBaseLayer::showGuide() {
    m_showing = true;
    if (m_look.showNpc) showNPC();
    if (m_look.showBase) {
        // The pointer of a step with text keeps still and hidden until its text is complete.
        if (m_pointer && m_pointer->isVisible()) {
            // Running actions are not stopped here, because that would also end the bob that
            // buildLook started on the pointer.
            m_pointer->setOpacity(0);
            m_pointer->runAction(engine::FadeIn::create(SHOW_TIME));
        }
        if (m_label) {
            m_label->setOpacity(0);
            m_label->runAction(engine::FadeIn::create(SHOW_TIME));
        }
        showLayers();
    }
}

// With hideText alone the label and prompt fade while pointer and panels stay; hideBase takes the
// label, pointer and panels.
void GuideBaseLayer::hideGuide() {
    m_showing = false;
    if (m_look.hideNpc) hideNPC();
    if (m_look.hideBase || m_look.hideText) fadeOut(m_label, HIDE_TIME);
    if (m_look.hideText) fadeOut(m_touchPrompt, HIDE_TIME);
    if (m_look.hideBase) {
        fadeOut(m_pointer, HIDE_TIME);
        hideLayers();
    }
}

// Stops every action on the pointer first, fades included. The two moves cancel out, so each full
// cycle ends where it began.
void GuideBaseLayer::startBob(float time) {
    if (!m_pointer) return;
    m_pointer->stopAllActions();
    m_pointer->setVisible(true);
    m_pointer->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveBy::create(time, m_look.bob),
        engine::MoveBy::create(time, Vec2(-m_look.bob.x, -m_look.bob.y)),
    })));
}

void GuideBaseLayer::buildLook(const GuideLook& look) {
    m_look = look;
    m_stepName = look.name;
    // A newly built look may act on a tap again; isActingTap sets this flag and nothing else here
    // clears it.
    m_tapped = false;
    switch (look.figure) {
        case GuideFigure::GIRL:
            initGirl();
            break;
        case GuideFigure::BOY:
            initBoy();
            break;
        case GuideFigure::VOICE_OVER:
            initVoiceOver();
            break;
        case GuideFigure::NONE:
            break;
    }
    // The panels first: the figure stands above the dimmed screen.
    setOpening(look.opening);
    if (look.panels) initLayers();
    if (m_figure) {
        m_figure->setAnchorPoint(Vec2(0.f, 0.f));
        // Added before it is placed, since the layoutParent calls need a parent.
        addChild(m_figure, look.figureZ);
        if (look.figurePlace == GuidePlace::RIGHT_BOTTOM)
            LayoutUtil::layoutParentRightBottom(m_figure, look.figureOffset.x, look.figureOffset.y);
        else if (look.figurePlace == GuidePlace::BOTTOM)
            LayoutUtil::layoutParentBottom(m_figure, look.figureOffset.x, look.figureOffset.y);
        else
            m_figure->setPosition(look.figureOffset);
        initCharHand(look.hand);
    }
    // A negative number means no text; 0 is a valid one.
    if (look.text >= 0) {
        initText(static_cast<GuideType>(look.text));
        if (m_label) {
            m_label->setScale(look.textScale);
            m_label->setLineWidth(look.textWidth);
            // Hidden text goes on the layer itself instead of the figure, and is never typed.
            engine::Node* holder = m_figure && look.textShown ? m_figure : static_cast<engine::Node*>(this);
            holder->addChild(m_label, 1);
            m_label->setVisible(look.textShown);
            placeLabel();
        }
    }
    if (look.pointer == GuidePointer::ARROW)
        initArrow();
    else if (look.pointer == GuidePointer::HAND)
        initHand();
    if (m_pointer) {
        // One above the figure, so the pointer is drawn over it.
        addChild(m_pointer, look.figureZ + 1);
        m_pointer->setRotation(look.rotation);
        m_pointer->setPosition(look.pointerAt);
        // Held back only when text will really be typed. Without that, nothing would call
        // showArrow and the pointer would stay hidden for good.
        if (look.pointerAfterText && look.textShown && look.text >= 0)
            m_pointer->setVisible(false);
        else
            startBob(GuideLook::BOB_TIME);
    }
    if (look.prompt) initTouch();
    // Comes last, so the label, pointer and prompt that completion touches already exist.
    if (look.text >= 0 && look.textShown) startTyping();
}

void GuideBaseLayer::placeLabel() {
    if (m_label && m_label->getParent())
        LayoutUtil::layoutParentLeftTop(m_label, m_look.textPlace.x, m_look.textPlace.y);
}

void GuideBaseLayer::startTyping() {
    m_typing = true;
    m_frameCount = 0;
    scheduleUpdate();
}

void GuideBaseLayer::stopTyping() {
    m_typing = false;
    unscheduleUpdate();
}

void GuideBaseLayer::update(float) {
    if (!m_typing) return;
    // A text of no characters completes at once rather than typing for ever.
    if (m_shown < m_total) {
        // The first of each two frames only counts and the second reveals, so a text of 3
        // characters is complete on the sixth update.
        if (++m_frameCount <= 1) return;
        m_frameCount = 0;
        ++m_shown;
    }
    if (m_shown >= m_total) {
        m_shown = m_total;
        stopTyping();
        // Only text that runs to its end shows the eyes; completeByTap leaves them hidden.
        if (m_eye) m_eye->setVisible(true);
        if (m_touchPrompt) showTouch();
        if (m_pointer) showArrow();
    }
    if (m_label) m_label->setString(Utils::utf8Substr(m_text, m_shown));
    SoundPlayer::play(SND_PRINTER, 1, 0);
    resetGuideTextPos();
}

// Sets m_shown to the total and stops the updates, so the typewriter can't overwrite the full text
// afterwards.
void GuideBaseLayer::completeByTap(bool clickSound) {
    if (clickSound) SoundPlayer::play(SND_CLICK, 1, 0);
    m_shown = m_total;
    if (m_label) m_label->setString(m_text);
    stopTyping();
    resetGuideTextPos();
    if (m_touchPrompt) showTouch();
    if (m_pointer) showArrow();
}

// A tap during typing completes the text and returns false, the next returns true, and later ones
// return false until a look is built again.
bool GuideBaseLayer::isActingTap() {
    if (m_typing) {
        completeByTap();
        return false;
    }
    if (m_tapped) return false;
    m_tapped = true;
    return true;
}

void GuideBaseLayer::showArrow() {
    if (!m_pointer || !m_look.pointerAfterText) return;
    // Made opaque here because startBob stops any fade that could have done it.
    m_pointer->setOpacity(255);
    startBob(GuideLook::BOB_TIME);
}

void GuideBaseLayer::buildStep(GuideType type) {
    // s_isBattle is read while the step is being built, so it must be set before the step is
    // created.
    buildLook(GuideLook::of(type, GuideScreen::current(), Guide11Accept::s_isBattle));
}

BackgroundLayer* GuideBaseLayer::hub() const {
    // Gives null when the layer has no parent or a parent of another type, so callers test the
    // result.
    return dynamic_cast<BackgroundLayer*>(getParent());
}

bool GuideBaseLayer::claimWhileTyping(engine::Touch* touch) {
    if (!m_typing) return RestrictLayer::onTouchBegan(touch);
    // The text may finish by itself before the finger lifts; the end then goes to RestrictLayer,
    // which must not find a value left from an earlier touch.
    m_touchInside = false;
    return true;
}

void GuideBaseLayer::completeOrSpotlight(engine::Touch* touch) {
    if (m_typing)
        completeByTap();
    else
        RestrictLayer::onTouchEnded(touch);
}

void GuideBaseLayer::resetStatics() {
    Guide00NPC::s_hand.clear();
    Guide00NPC::s_text = 0;
    Guide00NPC::s_hasShowed = false;
    Guide11Accept::s_isBattle = false;
    Guide15Name::s_isClicked = false;
}
