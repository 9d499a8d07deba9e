#pragma once

#include "frame/Screen.h"
#include "frame/UILayer.h"

// The screen measures the VS panels are sized by.
namespace VsScreen {

// The scaled design width, cut to a whole number: how far panels slide in.
inline float slideWidth() {
    const Screen* screen = Screen::getCurrentScreen();
    return static_cast<float>(
        static_cast<int>(screen ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH));
}

// The height under the hub's top bar: the scaled design height where the height is scaled, else
// the design height, less the bar.
inline float panelHeight() {
    const Screen* screen = Screen::getCurrentScreen();
    const float height =
        screen && screen->isNeedScaleHeight() ? screen->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT;
    return height - UILayer::UI_TOP_HEIGHT;
}

}  // namespace VsScreen
