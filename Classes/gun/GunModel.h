#pragma once

#include <string>

#include "data/GunProperty.h"
#include "engine/base/Types.h"
#include "gun/UIGun.h"

// One row of the showcase table: how a model's base and its three level parts are laid out. The
// frames are named "<name>_<part>.png" in the gun's atlas.
struct GunModel {
    struct LevelPart {
        UIGun::Part part;
        engine::Vec2 offset;  // from the base's centre
        MoveDirection side;   // where it enters from on upgrade
        bool behind;          // drawn behind the base (z -1)
    };
    struct CompactView {
        float scale;
        engine::Vec2 basePosition;
    };

    GUN_ID id;
    const char* name;           // the model's class name in lower case
    engine::Vec2 basePosition;  // of the base's centre in the showcase
    LevelPart levelParts[GUN_MAX_LEVEL];
    int stockSwapLevel;  // the level whose gunstock replaces the stock_base; 0: no stock_base
    engine::Vec2 stockBaseOffset;
    CompactView compactViews[GUN_LEVEL_COUNT];

    // The row of a gun id; null outside 1-16.
    static const GunModel* forGun(int gunId);
    // The part's name in frame names ("gunstock_base" for the stock_base).
    static const char* partName(UIGun::Part part);

    std::string frameName(UIGun::Part part) const;
};
