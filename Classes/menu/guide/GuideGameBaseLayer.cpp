#include "menu/guide/GuideGameBaseLayer.h"

#include <cstdio>

#include "battle/scene/GameScene.h"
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
#include "menu/guide/GuideBaseLayer.h"

using engine::Rect;
using engine::Vec2;

namespace {
const Rect BODY_SOURCE(0.f, 0.f, 320.f, 408.f);
const Rect GIRL_CAPS(305.f, 60.f, 5.f, 20.f);
const Rect BOY_CAPS(8.f, 0.f, 16.f, 408.f);
constexpr float MARKER_BIG = 1.2f;
constexpr float MARKER_SMALL = 0.8f;
constexpr float MARKER_TIME = 0.4f;

void fadeIn(engine::Node* node, float time) {
    if (!node) return;
    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(time));
}

void fadeOut(engine::Node* node, float time) {
    if (node) node->runAction(engine::FadeOut::create(time));
}
}  // namespace

bool GuideGameBaseLayer::init() {
    if (!Layer::init()) return false;
    initGuide();
    return true;
}

engine::Sprite* GuideGameBaseLayer::makeSprite(const std::string& name) {
    return ResourceManager::getInstance()->createSprite(this, name, false);
}

void GuideGameBaseLayer::initArrow() {
    m_pointer = makeSprite("guide_arrow.png");
}

void GuideGameBaseLayer::initHand() {
    m_pointer = makeSprite("hand.png");
}

void GuideGameBaseLayer::initText(GuideGameType type) {
    char key[24];
    std::snprintf(key, sizeof key, "guide_game_%02d", static_cast<int>(type));
    const char* text = LocalizationManager::getInstance()->getLocalizedString(key);
    m_text = text ? text : "";
    m_shown = 0;
    m_total = Utils::utf8Strlen(m_text);
    m_label = engine::LabelBMFont::create("", FontConstant::BMFONT_VURUVA_2014, m_look.textWidth,
                                          engine::TextHAlignment::LEFT);
}

void GuideGameBaseLayer::buildFigure() {
    const bool boy = m_look.figure == GuideFigure::BOY;
    m_figure =
        Utils::createScale9Sprite(boy ? "Images/ui/NPC/boy_body.png" : "Images/ui/NPC/girl_body.png",
                                  BODY_SOURCE, boy ? BOY_CAPS : GIRL_CAPS, GuideBaseLayer::FIGURE_SIZE);
    if (!m_figure) return;
    m_figure->setAnchorPoint(Vec2(0.f, 0.f));
    addChild(m_figure);
    if (boy)
        LayoutUtil::layoutParentRightBottom(m_figure, m_look.figureOffset.x, m_look.figureOffset.y);
    else
        m_figure->setPosition(0.f, 0.f);
    // One pistol picture, at the figure's edge where the menu's figures hold their items.
    m_handItem = makeSprite(boy ? "boy_hand_pistol.png" : "girl_hand_pistol.png");
    if (m_handItem) {
        m_figure->addChild(m_handItem);
        boy ? LayoutUtil::layoutParentRight(m_handItem) : LayoutUtil::layoutParentLeft(m_handItem);
    }
    // These figures never open their eyes' blink.
    m_eye = makeSprite(boy ? "boy_eye_closed.png" : "girl_eye_closed.png");
    if (m_eye) {
        m_eye->setVisible(false);
        m_figure->addChild(m_eye);
        boy ? LayoutUtil::layoutParentRight(m_eye) : LayoutUtil::layoutParentLeft(m_eye);
    }
}

void GuideGameBaseLayer::initGuide() {
    m_look = GuideGameLook::of(m_type, GuideScreen::current());
    setOpening(m_look.opening);
    if (m_look.panels) initLayers();
    // Above the dimmed screen.
    if (m_look.figure != GuideFigure::NONE) buildFigure();
    if (m_look.pointer == GuidePointer::ARROW)
        initArrow();
    else if (m_look.pointer == GuidePointer::HAND)
        initHand();
    if (m_pointer) {
        addChild(m_pointer, 2);
        m_pointer->setRotation(m_look.rotation);
        m_pointer->setPosition(m_look.pointerAt);
        m_pointer->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveBy::create(m_look.bobTime, m_look.bob),
            engine::MoveBy::create(m_look.bobTime, Vec2(-m_look.bob.x, -m_look.bob.y)),
        })));
    }
    if (m_look.marker) {
        m_marker = makeSprite(m_look.marker);
        if (m_marker) {
            addChild(m_marker, 1);
            m_marker->setPosition(m_look.markerAt);
            m_marker->runAction(engine::RepeatForever::create(engine::Sequence::create({
                engine::ScaleTo::create(MARKER_TIME, MARKER_BIG),
                engine::ScaleTo::create(MARKER_TIME, MARKER_SMALL),
            })));
        }
    }
    initText(m_type);
    if (m_label) {
        (m_figure ? m_figure : static_cast<engine::Node*>(this))->addChild(m_label, 3);
        if (!m_look.typed) {
            m_label->setPosition(m_look.textOffset);
        } else {
            resetGuideText();
            m_typing = true;
            m_frameCount = 0;
            scheduleUpdate();
        }
    }
    if (m_look.panels) LayoutUtil::fitScreen(this);
}

void GuideGameBaseLayer::resetGuideText() {
    if (!m_label || !m_label->getParent()) return;
    const Vec2 d = m_look.textOffset;
    switch (m_look.textPlace) {
        case GuidePlace::LEFT:
            LayoutUtil::layoutParentLeft(m_label, d.x, d.y);
            break;
        case GuidePlace::LEFT_BOTTOM:
            LayoutUtil::layoutParentLeftBottom(m_label, d.x, d.y);
            break;
        case GuidePlace::LEFT_TOP:
            LayoutUtil::layoutParentLeftTop(m_label, d.x, d.y);
            break;
        case GuidePlace::BOTTOM:
            LayoutUtil::layoutParentBottom(m_label, d.x, d.y);
            break;
        default:
            m_label->setPosition(d);
            break;
    }
}

void GuideGameBaseLayer::update(float) {
    if (!m_typing) return;
    if (m_shown < m_total) {
        if (++m_frameCount <= 1) return;
        m_frameCount = 0;
        ++m_shown;
    }
    if (m_shown >= m_total) {
        m_shown = m_total;
        m_typing = false;
        unscheduleUpdate();
    }
    if (m_label) m_label->setString(Utils::utf8Substr(m_text, m_shown));
    SoundPlayer::play(SND_PRINTER, 1, 0);
    resetGuideText();
}

void GuideGameBaseLayer::completeByTap() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    m_shown = m_total;
    if (m_label) m_label->setString(m_text);
    m_typing = false;
    unscheduleUpdate();
    resetGuideText();
}

void GuideGameBaseLayer::showGuide() {
    m_showing = true;
    fadeIn(m_marker, SHOW_TIME);
    if (m_look.panels) showLayers();
    fadeIn(m_pointer, SHOW_TIME);
    fadeIn(m_label, SHOW_TIME);
}

void GuideGameBaseLayer::hideGuide() {
    m_showing = false;
    fadeOut(m_marker, HIDE_TIME);
    if (m_look.panels) hideLayers();
    fadeOut(m_pointer, HIDE_TIME);
    fadeOut(m_label, HIDE_TIME);
}

bool GuideGameBaseLayer::claimWhileTyping(engine::Touch* touch) {
    if (!m_typing) return RestrictLayer::onTouchBegan(touch);
    m_touchInside = false;
    return true;
}

void GuideGameBaseLayer::completeOrSpotlight(engine::Touch* touch) {
    if (m_typing)
        completeByTap();
    else
        RestrictLayer::onTouchEnded(touch);
}

GameScene* GuideGameBaseLayer::scene() const {
    engine::Node* host = getParent();
    return dynamic_cast<GameScene*>(host ? host->getParent() : nullptr);
}

void GuideGameTouchLayer::onTouchEnded(engine::Touch*) {
    if (m_typing) {
        completeByTap();
        return;
    }
    if (m_acted) return;
    m_acted = true;
    onTouched();
}
