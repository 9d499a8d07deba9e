#include "menu/guide/Guide15Name.h"

#include "menu/BackgroundLayer.h"

bool Guide15Name::onTouchBegan(engine::Touch* touch) {
    if (s_isClicked) return false;
    if (!isInsideOpening(touch)) return true;
    // The name box beneath takes this touch; the step steps aside at once.
    if (!m_tapped) {
        m_tapped = true;
        if (BackgroundLayer* owner = hub()) owner->hideGuide(false);
        removePanels();
        s_isClicked = true;
    }
    return false;
}
