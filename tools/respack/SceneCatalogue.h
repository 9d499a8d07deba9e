#pragma once

#include <string>
#include <vector>

#include "tools/respack/Colour.h"
#include "tools/respack/SourceReader.h"

namespace respack {

// A rectangle of scenery with the material a missed shot finds on it, in picture coordinates
// (y up from the picture's bottom, (x, y) its bottom-left corner).
struct SceneryDef {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int material = 0;  // 2 wood, 6 metal
    Colour colour;
};

// A walk path: a road from the spawn point's row down to row 1, widening from `farHalfWidth` to
// `nearHalfWidth` on either side of a centre that drifts sideways by `shift` on the way.
struct RoadDef {
    int farHalfWidth = 0;
    int nearHalfWidth = 0;
    int shift = 0;
};

struct SceneDef {
    int scene = 0;
    std::string name;
    Colour sky;
    Colour ground;
    Colour road;
    int horizon = 0;  // the sky begins at this y
    std::vector<RoadDef> roads;
    std::vector<SceneryDef> scenery;
    std::string where;
};

// resources/scenes.txt: for each of the six scenes, in any order,
//   <scene> picture <sky #rrggbb> <ground #rrggbb> <road #rrggbb> <horizon y>
//   <scene> road <half width at the spawn row> <half width at row 1> [<sideways shift at row 1>]
//   <scene> thing <wood|metal> <x> <y> <w> <h> <#rrggbb>
// Scenery and the horizon lie on the 8-pixel cells of the material map, so the map says exactly
// what is painted; the horizon lies above the road's first row. The country scene has two roads,
// every other scene one; each scene has at least two things (its outlines "<scene>_0", "_1", ...).
class SceneCatalogue {
public:
    static constexpr int PICTURE_WIDTH = 3072;
    static constexpr int PICTURE_HEIGHT = 1280;
    static constexpr int CELL = 8;
    // The road begins this far below the spawn point's y.
    static constexpr int ROAD_START_BELOW_SPAWN = 100;

    // Empty for no lines; otherwise every scene, in scene order.
    static std::vector<SceneDef> parse(const std::vector<SourceLine>& lines);
    static int roadStartRow(int scene);
};

}  // namespace respack
