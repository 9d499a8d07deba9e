/*
 * Runs the voice-over box: a tap completes the text being typed, the next one starts the second
 * text, and after that text a last tap hands over to the boy's step.
 */
#include "menu/guide/GuideVoice.h"

#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "menu/BackgroundLayer.h"
#include "menu/guide/Guide00NPC.h"

void GuideVoice::initGuide() {
    buildStep(GT_VOICE);
    m_firstText = true;
    m_secondTyping = false;
    // The prompt sits lower on the box than on a figure.
    if (m_touchPrompt) LayoutUtil::layoutParentBottom(m_touchPrompt, 0.f, 30.f);
}

void GuideVoice::onTouchEnded(engine::Touch*) {
    if (m_firstText) {
        SoundPlayer::play(SND_CLICK, 1, 0);
        if (m_typing) {
            completeByTap(false);
            return;
        }
        // The second text in a new label, at the same place.
        if (m_label) m_label->removeFromParent();
        // Cleared before initText, so that the old label is not used again if no new one is made.
        m_label = nullptr;
        initText(static_cast<GuideType>(SECOND_TEXT));
        if (m_label && m_figure) {
            m_label->setScale(m_look.textScale);
            m_figure->addChild(m_label, 1);
            placeLabel();
        }
        if (m_touchPrompt) {
            m_touchPrompt->stopAllActions();
            m_touchPrompt->setVisible(false);
        }
        SoundPlayer::play(SND_ZOMBIE_WOMAN_MOVE, 1, 0);
        m_firstText = false;
        m_secondTyping = true;
        startTyping();
        return;
    }
    if (m_typing) {
        completeByTap(false);
        m_secondTyping = false;
        return;
    }
    // Lets the hand-over happen once, however many taps follow.
    if (m_tapped) return;
    m_tapped = true;
    // The boy's step takes its hand item and text from these statics, so they are set before
    // showGuideNPC.
    Guide00NPC::s_hand = "pistol";
    Guide00NPC::s_text = 4;
    if (BackgroundLayer* owner = hub()) owner->showGuideNPC(GT_NPC);
}
