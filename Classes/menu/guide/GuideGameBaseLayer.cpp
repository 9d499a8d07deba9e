/*
 * Shows one centred text per battle step: init creates the label fully transparent, and showGuide
 * and hideGuide fade it. The plain layer lets touches through, while the touch layer claims them
 * and passes their end to onTouched.
 */
#include "menu/guide/GuideGameBaseLayer.h"

#include <cstdio>

#include "data/LocalizationManager.h"
#include "engine/actions/ColorActions.h"
#include "engine/labels/LabelBMFont.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"

namespace {
constexpr float TEXT_WIDTH = 370.f;
constexpr float TEXT_TOP = -150.f;
}  // namespace

bool GuideGameBaseLayer::init() {
    if (!Layer::init()) return false;
    LayoutUtil::fitScreen(this);
    initText(m_type);
    return true;
}

void GuideGameBaseLayer::initText(GuideGameType type) {
    char key[32];
    // A type value of 8 looks up "guide_game_08"; a null result gives an empty label.
    std::snprintf(key, sizeof key, "guide_game_%02d", static_cast<int>(type));
    const char* text = LocalizationManager::getInstance()->getLocalizedString(key);
    m_text = engine::LabelBMFont::create(text ? text : "", FontConstant::BMFONT_VURUVA_2014, TEXT_WIDTH * 2.f,
                                         engine::TextHAlignment::CENTER);
    if (!m_text) return;
    m_text->setOpacity(0);
    addChild(m_text);
    LayoutUtil::layoutParentTop(m_text, 0.f, TEXT_TOP);
}

void GuideGameBaseLayer::showGuide() {
    m_showing = true;
    if (!m_text) return;
    m_text->stopAllActions();
    // Each showing starts from zero, even if it interrupts a fade.
    m_text->setOpacity(0);
    m_text->runAction(engine::FadeIn::create(SHOW_TIME));
}

void GuideGameBaseLayer::hideGuide() {
    m_showing = false;
    if (!m_text) return;
    m_text->stopAllActions();
    m_text->runAction(engine::FadeOut::create(HIDE_TIME));
}

bool GuideGameBaseLayer::onTouchBegan(engine::Touch*) {
    return false;
}

bool GuideGameTouchLayer::onTouchBegan(engine::Touch*) {
    // Claiming the touch is what lets its end arrive at onTouchEnded.
    return true;
}

void GuideGameTouchLayer::onTouchEnded(engine::Touch* touch) {
    Layer::onTouchEnded(touch);
    onTouched();
}
