#include "frame/Screen.h"

#include <algorithm>

namespace {
// Frames of this short side are reported with half of it (a 2048 x 1536 frame as 2048 x 768).
constexpr float HALVED_SHORT_SIDE = 1536.f;
}  // namespace

std::unique_ptr<Screen>& Screen::current() {
    static std::unique_ptr<Screen> s_current;
    return s_current;
}

Screen* Screen::init(float width, float height) {
    current() = std::make_unique<Screen>(width, height, true);
    return current().get();
}

Screen* Screen::getCurrentScreen() {
    return current().get();
}

void Screen::destroyCurrentScreen() {
    current().reset();
}

Screen::Screen(float width, float height, bool landscape)
    : m_longSide(std::max(width, height)), m_shortSide(std::min(width, height)), m_landscape(landscape) {
    const float kx = m_longSide / DESIGN_WIDTH;
    const float ky = m_shortSide / DESIGN_HEIGHT;
    const float scale = kx < ky ? kx : ky;
    m_scaledDesignWidth = m_longSide / scale;
    m_scaledDesignHeight = m_shortSide / scale;
    m_fitScaleX = m_scaledDesignWidth / DESIGN_WIDTH;
    m_fitScaleY = m_scaledDesignHeight / DESIGN_HEIGHT;
    if (m_longSide / m_shortSide < MIN_ASPECT_RATIO) {
        m_needScaleHeight = true;
        // Vertical layouts grow with the design height the frame adds over 614, whatever its
        // pixel density.
        m_heightScale = m_fitScaleY;
        if (m_shortSide == HALVED_SHORT_SIDE) m_shortSide = HALVED_SHORT_SIDE / 2.f;
    }
}
