#include "menu/guide/RestrictLayer.h"

#include <algorithm>

#include "engine/actions/ColorActions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "frame/Utils.h"
#include "menu/guide/GuideScreen.h"

namespace {
const char* const FRAME_NAME = "guide_rect.png";
const engine::Rect FRAME_CAPS(20.f, 20.f, 24.f, 24.f);
}  // namespace

const engine::Rect RestrictLayer::NO_OPENING(-1.f, -1.f, 0.f, 0.f);

engine::LayerColor* RestrictLayer::getLayer(int width, int height) {
    engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, PANEL_OPACITY),
                                                           static_cast<float>(std::max(width, 0)),
                                                           static_cast<float>(std::max(height, 0)));
    return panel;
}

void RestrictLayer::initLayers() {
    removePanels();
    const GuideScreen screen = GuideScreen::current();
    const int w = static_cast<int>(screen.width);
    const int h = static_cast<int>(screen.height);
    const float minX = m_rect.getMinX(), maxX = m_rect.getMaxX();
    const float minY = m_rect.getMinY(), maxY = m_rect.getMaxY();
    const int openHeight = static_cast<int>(m_rect.size.height);
    struct Panel {
        int width, height;
        float x, y;
    };
    // Top (reaching far above the screen), left, right, bottom.
    const Panel panels[4] = {
        {w, static_cast<int>(2 * h - maxY), 0.f, maxY},
        {static_cast<int>(minX), openHeight, 0.f, minY},
        {static_cast<int>(w - maxX), openHeight, maxX, minY},
        {w, static_cast<int>(minY), 0.f, 0.f},
    };
    for (int i = 0; i < 4; ++i) {
        engine::LayerColor* panel = getLayer(panels[i].width, panels[i].height);
        if (!panel) continue;
        panel->setPosition(panels[i].x, panels[i].y);
        addChild(panel);
        m_panels[i] = panel;
    }
    initRect();
}

void RestrictLayer::initRect() {
    if (m_frame) m_frame->removeFromParent();
    m_frame = Utils::createScale9(FRAME_NAME, FRAME_CAPS);
    if (!m_frame) return;
    m_frame->setOpacity(PANEL_OPACITY);
    m_frame->setContentSize(m_rect.size);
    m_frame->setPosition(m_rect.getMinX() + m_rect.size.width / 2.f,
                         m_rect.getMinY() + m_rect.size.height / 2.f);
    addChild(m_frame);
}

void RestrictLayer::removePanels() {
    for (engine::LayerColor*& panel : m_panels) {
        if (panel) panel->removeFromParent();
        panel = nullptr;
    }
    if (m_frame) m_frame->removeFromParent();
    m_frame = nullptr;
}

void RestrictLayer::showLayer(engine::Node* panel, float time) {
    if (!panel) return;
    panel->stopAllActions();
    panel->setOpacity(0);
    panel->runAction(engine::FadeTo::create(time, PANEL_OPACITY));
}

void RestrictLayer::hideLayer(engine::Node* panel, float time) {
    if (!panel) return;
    panel->stopAllActions();
    panel->runAction(engine::FadeTo::create(time, 0));
}

void RestrictLayer::fadePanels(float time, uint8_t opacity) {
    for (engine::LayerColor* panel : m_panels)
        opacity ? showLayer(panel, time) : hideLayer(panel, time);
    opacity ? showLayer(m_frame, time) : hideLayer(m_frame, time);
}

void RestrictLayer::showLayers() {
    fadePanels(SHOW_TIME, PANEL_OPACITY);
}

void RestrictLayer::hideLayers() {
    fadePanels(HIDE_TIME, 0);
}

bool RestrictLayer::isInsideOpening(const engine::Touch* touch) const {
    return m_rect.containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool RestrictLayer::onTouchBegan(engine::Touch* touch) {
    m_touchInside = isInsideOpening(touch);
    // A touch inside the opening is left to the layers beneath.
    return !m_touchInside;
}

void RestrictLayer::onTouchMoved(engine::Touch* touch) {
    if (!isInsideOpening(touch)) m_touchInside = false;
}

void RestrictLayer::onTouchEnded(engine::Touch* touch) {
    const bool act = m_touchInside && isInsideOpening(touch);
    m_touchInside = false;
    if (act) doTouchedAction();
}

void RestrictLayer::onTouchCancelled(engine::Touch*) {
    m_touchInside = false;
}
