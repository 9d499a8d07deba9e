#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {
class LabelBMFont;
}

// The screens' captions and numbers: a label of the menu's bitmap font at a scale, optionally
// coloured. Null when the font cannot be loaded.
class MenuLabel {
public:
    static engine::LabelBMFont* create(const std::string& text, float scale = 1.f);
    static engine::LabelBMFont* create(const std::string& text, float scale, const engine::Color3B& colour);
};
