#pragma once

#include "engine/base/Create.h"
#include "menu/guide/GuideBaseLayer.h"

// The voice-over box with two texts, one after the other; leads back to the boy.
class GuideVoice : public GuideBaseLayer {
public:
    ENGINE_CREATE_FUNC(GuideVoice)
    // The text that follows text 19 in the box.
    static constexpr int SECOND_TEXT = 20;
    void initGuide() override;
    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchEnded(engine::Touch* touch) override;

    bool isFirstText() const { return m_firstText; }

private:
    bool m_firstText = true;
    bool m_secondTyping = false;
};
