/*
 * Makes labels in the menu's one bitmap font; the coloured overload builds on the plain one, and
 * both pass a failed creation on as null.
 */
#include "menu/MenuLabel.h"

#include "engine/labels/LabelBMFont.h"
#include "frame/FontConstant.h"

engine::LabelBMFont* MenuLabel::create(const std::string& text, float scale) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, FontConstant::BMFONT_VURUVA_2014);
    if (label) label->setScale(scale);
    return label;
}

engine::LabelBMFont* MenuLabel::create(const std::string& text, float scale, const engine::Color3B& colour) {
    engine::LabelBMFont* label = create(text, scale);
    if (label) label->setColor(colour);
    return label;
}
