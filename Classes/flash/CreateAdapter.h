#pragma once

#include <string>

#include "engine/base/Types.h"
#include "flash/COLOR_TYPE.h"

namespace engine {
class Sprite;
}

// What an animation instance is built with. Read only while `Flash::createInstance` runs; the
// caller owns it and may delete it right after.
class CreateAdapter {
public:
    explicit CreateAdapter(COLOR_TYPE colorType) : m_colorType(colorType) {}
    virtual ~CreateAdapter() = default;

    COLOR_TYPE getColorType() const { return m_colorType; }

    // A hook for a graphic's sprite: the image name, the size of the graphic's node and the
    // graphic's centre in document units. A sprite returned here is used in place of the one the
    // graphic would load; this adapter makes none.
    virtual engine::Sprite* createSprite(const std::string& imagePath, const engine::Size& size,
                                         const engine::Vec2& anchorPoint);

private:
    COLOR_TYPE m_colorType;
};
