#pragma once

#include <string>

#include "engine/labels/LabelBMFont.h"
#include "engine/labels/LabelTTF.h"
#include "frame/FontConstant.h"

// The labels every VS screen is made of: the game's bitmap font for captions and numbers, the
// TrueType font for what players typed (names, mail).
namespace VsLabels {

inline engine::LabelBMFont* bitmap(const std::string& text, float scale = 1.f) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, FontConstant::BMFONT_VURUVA_2014);
    if (label) label->setScale(scale);
    return label;
}

inline engine::LabelBMFont* bitmap(const std::string& text, float scale, const engine::Color3B& colour) {
    engine::LabelBMFont* label = bitmap(text, scale);
    if (label) label->setColor(colour);
    return label;
}

inline engine::LabelTTF* trueType(const std::string& text, float size,
                                  const engine::Size& box = engine::Size()) {
    return engine::LabelTTF::create(text, FontConstant::DEFAULT_TTFONT, size, box,
                                    engine::TextHAlignment::LEFT);
}

}  // namespace VsLabels
