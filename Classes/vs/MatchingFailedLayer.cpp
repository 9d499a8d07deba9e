#include "vs/MatchingFailedLayer.h"

#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "frame/LayoutUtil.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"
#include "vs/VsLabels.h"

MatchingFailedLayer* MatchingFailedLayer::create() {
    return engine::createWithInit<MatchingFailedLayer>();
}

bool MatchingFailedLayer::init() {
    if (!UIMessageBox::init()) return false;
    engine::LabelBMFont* own = getTextLabel();
    if (!own || !own->getParent()) return false;
    setContentText(MenuText::get("matching_failed"));
    LayoutUtil::layoutParentTop(own, 0.f, -10.f);
    own->setVisible(false);
    m_message = VsLabels::bitmap(MenuText::get("matching_failed"));
    if (!m_message) return false;
    own->getParent()->addChild(m_message);
    LayoutUtil::layoutParentBottom(m_message, 0.f, 15.f);
    return true;
}

void MatchingFailedLayer::setNoOpponent() {
    m_message->setString(MenuText::get("failed_no_opponent"));
    LayoutUtil::layoutParentBottom(m_message, 0.f, 15.f);
}

void MatchingFailedLayer::okCallback(engine::Ref*) {}

bool MatchingFailedLayer::onKeyBackClicked() {
    return true;
}

void MatchingFailedLayer::onTouchEnded(engine::Touch* touch) {
    UIMessageBox::onTouchEnded(touch);
    if (auto* hub = dynamic_cast<BackgroundLayer*>(getParent())) hub->hideMatchingFailedLayer();
}
