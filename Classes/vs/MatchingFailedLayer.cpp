/*
 * Shows its message in a label of its own on the plate of the base message box, whose original
 * text label is filled but hidden. init must have succeeded before setNoOpponent, which writes to
 * the new label.
 */
#include "vs/MatchingFailedLayer.h"

#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"

MatchingFailedLayer* MatchingFailedLayer::create() {
    return engine::createWithInit<MatchingFailedLayer>();
}

bool MatchingFailedLayer::init() {
    if (!UIMessageBox::init()) return false;
    engine::LabelBMFont* own = getTextLabel();
    // The label's parent is the plate that will carry the message, so without it there is nowhere
    // to put one.
    if (!own || !own->getParent()) return false;
    setContentText(MenuText::get("matching_failed"));
    LayoutUtil::layoutParentTop(own, 0.f, -10.f);
    own->setVisible(false);
    // Centred, so a text of two lines stands in the middle of the box.
    m_message =
        engine::LabelBMFont::create(MenuText::get("matching_failed"), FontConstant::BMFONT_VURUVA_2014, 0.f,
                                    engine::TextHAlignment::CENTER);
    if (!m_message) return false;
    own->getParent()->addChild(m_message);
    LayoutUtil::layoutParentBottom(m_message, 0.f, 15.f);
    return true;
}

void MatchingFailedLayer::setNoOpponent() {
    m_message->setString(MenuText::get("failed_no_opponent"));
    // Placed again because the new text can differ in size from the first.
    LayoutUtil::layoutParentBottom(m_message, 0.f, 15.f);
}

void MatchingFailedLayer::okCallback(engine::Ref*) {}

bool MatchingFailedLayer::onKeyBackClicked() {
    return true;
}

void MatchingFailedLayer::onTouchEnded(engine::Touch* touch) {
    UIMessageBox::onTouchEnded(touch);
    // Comes last, after the base class has dealt with the touch, because the hub may remove this
    // box.
    if (auto* hub = dynamic_cast<BackgroundLayer*>(getParent())) hub->hideMatchingFailedLayer();
}
