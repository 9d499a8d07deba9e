/*
 * Supplies small stateless builders for labels, nine-slices and buttons, plus the dimming of a
 * finished button. The label, nine-slice and button builders return null when their main part is
 * missing, so callers can create several parts and check them together.
 */
#include "menu/MenuWidgets.h"

#include <cstdio>

#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"

engine::LabelBMFont* MenuWidgets::label(const std::string& text, float scale) {
    engine::LabelBMFont* made = engine::LabelBMFont::create(text, FontConstant::BMFONT_VURUVA_2014);
    if (made) made->setScale(scale);
    return made;
}

engine::LabelBMFont* MenuWidgets::label(const std::string& text, float scale, const engine::Color3B& colour) {
    engine::LabelBMFont* made = label(text, scale);
    if (made) made->setColor(colour);
    return made;
}

engine::Scale9Sprite* MenuWidgets::scale9(const std::string& frame, const engine::Rect& caps, float width,
                                          float height) {
    engine::Scale9Sprite* made = Utils::createScale9(frame, caps);
    if (made) made->setContentSize(engine::Size(width, height));
    return made;
}

engine::MenuItem* MenuWidgets::button(engine::Node* image, engine::Ref* target,
                                      engine::SEL_MenuHandler handler) {
    if (!image) return nullptr;
    return ScaleMenuItemSprite::create(image, image, target, handler);
}

engine::MenuItem* MenuWidgets::closeButton(engine::Node* icon, engine::Ref* target,
                                           engine::SEL_MenuHandler handler) {
    if (!icon) return nullptr;
    // The holder, not the icon, serves as the button's image, so the button takes the holder's
    // size.
    engine::Node* image = box(100.f, 60.f);
    image->addChild(icon);
    LayoutUtil::layoutParentCenter(icon, 20.f, 0.f);
    return ScaleMenuItemSprite::create(image, image, target, handler);
}

engine::MenuItem* MenuWidgets::plainButton(engine::Node* image, engine::Ref* target,
                                           engine::SEL_MenuHandler handler) {
    if (!image) return nullptr;
    return engine::MenuItemSprite::create(image, image, target, handler);
}

engine::Node* MenuWidgets::box(float width, float height) {
    engine::Node* made = engine::Node::create();
    made->setContentSize(engine::Size(width, height));
    return made;
}

// Pads to two digits: 3 gives "item_03.png". The buffer fits even the longest int, which needs 21
// bytes with the terminator.
std::string MenuWidgets::itemFrame(int buff) {
    char name[32];
    std::snprintf(name, sizeof name, "item_%02d.png", buff);
    return name;
}

// Call it again after adding children to a dimmed button, as new ones keep their own opacity.
// Enabling puts the whole tree at 255, so a child that was meant to be partly transparent loses
// that. A null button is ignored.
void MenuWidgets::setDimmed(engine::MenuItem* button, bool dimmed) {
    if (!button) return;
    button->setEnabled(!dimmed);
    setTreeOpacity(button, dimmed ? DIMMED_OPACITY : 255);
}

// Sets the node first, then recurses into each child, because opacity does not pass down by
// itself.
void MenuWidgets::setTreeOpacity(engine::Node* node, uint8_t opacity) {
    if (!node) return;
    node->setOpacity(opacity);
    for (engine::Node* child : node->getChildren())
        setTreeOpacity(child, opacity);
}
