/*
 * Shows a press by scaling the button instead of changing its image. selected stores the current
 * scale and unselected puts it back, so each press needs its release before the next one, or the
 * reduced scale would be stored as the normal one.
 */
#include "frame/widgets/ScaleMenuItemSprite.h"

#include "engine/base/Create.h"

ScaleMenuItemSprite* ScaleMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                                 engine::Node* disabled, engine::Ref* target,
                                                 engine::SEL_MenuHandler handler) {
    return engine::createWith<ScaleMenuItemSprite>([&](ScaleMenuItemSprite& item) {
        return item.initWithImages(normal, selected, disabled, target, handler);
    });
}

ScaleMenuItemSprite* ScaleMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                                 engine::Ref* target, engine::SEL_MenuHandler handler) {
    return create(normal, selected, nullptr, target, handler);
}

// The sprite item's own press (selected image, selected flag) is left out on purpose.
void ScaleMenuItemSprite::selected() {
    // A button at 0.5 goes to 0.4 and returns to 0.5.
    m_savedScale = getScale();
    setScale(m_savedScale * PRESSED_SCALE);
}

void ScaleMenuItemSprite::unselected() {
    setScale(m_savedScale);
}
