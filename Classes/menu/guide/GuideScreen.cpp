/*
 * Turns the current screen into the measurements the step tables use, starting from the design
 * size and replacing the height when the screen scales it.
 */
#include "menu/guide/GuideScreen.h"

#include <cmath>

#include "frame/Screen.h"

namespace {
// Accepts about 1.23 to 1.43 as 4:3 and 1.68 to 1.88 as 16:9. The bands cannot overlap, and 1.5 or
// 1.6 falls in neither.
constexpr float RATIO_TOLERANCE = 0.1f;
}  // namespace

GuideScreen GuideScreen::current() {
    GuideScreen shape;
    shape.width = Screen::DESIGN_WIDTH;
    shape.height = Screen::DESIGN_HEIGHT;
    const Screen* screen = Screen::getCurrentScreen();
    if (!screen) return shape;
    shape.scalesHeight = screen->isNeedScaleHeight();
    if (shape.scalesHeight) shape.height = screen->getScaledDesignedHeight();
    const float ratio = screen->getRatio();
    shape.ratio43 = std::fabs(ratio - 4.f / 3.f) <= RATIO_TOLERANCE;
    shape.ratio169 = !shape.ratio43 && std::fabs(ratio - 16.f / 9.f) <= RATIO_TOLERANCE;
    return shape;
}
