#pragma once

#include "tools/respack/SdlHandles.h"
#include "tools/respack/ZombieCatalogue.h"

namespace respack {

// One painted frame of a zombie folder and where each part was drawn in it.
struct ZombieFrame {
    SurfacePtr picture;           // RGBA8888, transparent around the figure
    PixelRect parts[PART_COUNT];  // as drawn; meaningful for the parts the folder has
};

// Paints the frames of a zombie figure: filled rectangles with a darker rim, the body first, then
// the head, then the weapon. Walking and attacking frames sway the parts a few pixels from frame
// to frame (the body only sideways, so the feet stay on the ground line; an attack pushes the
// head and weapon forward); dying frames show the figure sinking and darkening.
class ZombieFigurePainter {
public:
    static constexpr int SWAY = 2;    // pixels either way
    static constexpr int THRUST = 4;  // an attack's reach forward

    // `stage` is ZBAS_MOVE, ZBAS_ATTACK or ZBAS_DEAD; `index` from 0 of `count` frames. Throws,
    // naming the folder's line, when a swayed part leaves the frame or a part's centre ends up
    // under a later part (its outline would not lie on its own colour).
    static ZombieFrame paint(const ZombieFolderDef& folder, int stage, int index, int count);
    // Paints every frame of the folder once, so that a figure that breaks the rules above fails
    // before anything is written.
    static void check(const ZombieFolderDef& folder);
};

}  // namespace respack
