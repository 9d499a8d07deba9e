/*
 * Carries one dialogue from start() to its end: start() stores the target and callback, and the
 * end of a touch hands them to finish(). The playing flag lets a start finish at most once, and
 * leaving the screen clears all three.
 */
#include "menu/guide/DialogPlayer.h"

#include <string>

#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"

DialogPlayer* DialogPlayer::create() {
    return engine::createWithInit<DialogPlayer>();
}

bool DialogPlayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    LayoutUtil::fitScreen(this);
    return true;
}

void DialogPlayer::start(int index, engine::Ref* target, engine::SEL_CallFunc callback) {
    m_index = index;
    m_target = target;
    m_callback = callback;
    m_playing = true;
    setOpacity(COVER_OPACITY);
    // The label is made on the first start and reused by later ones.
    if (!m_text) {
        m_text = engine::LabelBMFont::create("", FontConstant::BMFONT_VURUVA_2014);
        if (m_text) addChild(m_text);
    }
    if (m_text) {
        m_text->setString("dialogue " + std::to_string(index));
        LayoutUtil::layoutParentCenter(m_text);
    }
}

void DialogPlayer::onExit() {
    Layer::onExit();
    m_playing = false;
    m_target.reset();
    m_callback = nullptr;
}

bool DialogPlayer::onTouchBegan(engine::Touch*) {
    return true;
}

void DialogPlayer::onTouchEnded(engine::Touch* touch) {
    Layer::onTouchEnded(touch);
    if (m_playing) finish();
}

void DialogPlayer::finish() {
    m_playing = false;
    // Kept for the call: the callback may remove this player's parent.
    const engine::RefPtr<DialogPlayer> self(this);
    // Target and callback move to locals before the removal, since onExit() clears both members;
    // the local reference also keeps the target alive through the call.
    const engine::RefPtr<engine::Ref> target = std::move(m_target);
    const engine::SEL_CallFunc callback = m_callback;
    m_callback = nullptr;
    removeFromParent();
    if (target && callback) (target.get()->*callback)();
}
