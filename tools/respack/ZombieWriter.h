#pragma once

#include <string>

#include "tools/respack/PackOutput.h"
#include "tools/respack/ZombieCatalogue.h"

namespace respack {

// Writes one zombie picture folder "Images/zombies/<name>/": its frames
// "<name>_<move|attack|dead>_<i>.png" (counts from the game's table) spread in order over the
// atlases "<k>.plist" + "<k>.png", k from 1 to the race's atlas count, and the outline file
// "<name>.map" with one line per drawn part of every move and attack frame:
// "<name>_<stage>_<part>_<i>:<data>{w,h}(x,y)...", weapon before head before body, the points in
// the frame's own space (y up from its bottom), {w,h} the frame size.
class ZombieWriter {
public:
    static void write(const ZombieFolderDef& folder, PackOutput& out);

    static std::string folderOf(const std::string& name) { return "Images/zombies/" + name + "/"; }
    static std::string outlineLine(const ZombieFolderDef& folder, int stage, int part, int frameNumber,
                                   const PixelRect& rect);
};

}  // namespace respack
