#pragma once

#include "frame/DisplayObject.h"

namespace engine {
class Sprite;
}

// The world map's picture: six tiles (1024 x 512 and 512 x 1024 pictures preloaded by the menu
// scene) that make one picture of the four areas, 3072 x 1024. Every map position is given in
// this picture's space.
class UIBackground : public DisplayObject {
public:
    static constexpr int TILE_COUNT = 6;

    static UIBackground* create();
    bool init() override;

    void onExit() override;

    engine::Sprite* getTile(int i) const { return m_tiles[i]; }

protected:
    ~UIBackground() override = default;

private:
    engine::Sprite* m_tiles[TILE_COUNT] = {};  // children
};
