#pragma once

#include <string>
#include <utility>

#include "tools/respack/PackOutput.h"
#include "tools/respack/SceneCatalogue.h"
#include "tools/respack/SdlHandles.h"

namespace respack {

// Writes one battle scene under "Images/scene/<name>/": the picture as JPEG tiles "<r><c>.jpg"
// (rows 1-2 1024 x 512, row 3 1024 x 256, tile 13 1024 x 1024 standing in for the (2,3) place that
// is never made), the hit-material map "<name>.map" (one cell per 8 x 8 px: sky 0, ground and
// road 1, wood 2, metal 6), the walk borders "<name>_border.map" (and "_border_1.map" for a second
// road) and the scenery outlines "<name>_special.map". Picture and maps come from the same
// definition, so a missed shot finds what it sees.
class SceneWriter {
public:
    static constexpr int TILE = 1024;
    static constexpr int JPEG_QUALITY = 90;

    static void write(const SceneDef& scene, PackOutput& out);

    static SurfacePtr paint(const SceneDef& scene);
    // The road's range at border row y (1 at the bottom); min > max above the road.
    static std::pair<int, int> roadRange(const SceneDef& scene, const RoadDef& road, int y);
    // What the material map holds at a point of the picture (y up).
    static int materialAt(const SceneDef& scene, int x, int y);
    static std::string folderOf(const SceneDef& scene) { return "Images/scene/" + scene.name + "/"; }
};

}  // namespace respack
