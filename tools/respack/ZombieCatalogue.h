#pragma once

#include <string>
#include <vector>

#include "tools/respack/Colour.h"
#include "tools/respack/SourceReader.h"

namespace respack {

// The parts of a zombie figure, in drawing order: a later part covers an earlier one, as the hit
// test prefers the weapon over the head and the head over the body.
enum ZombiePartKind {
    PART_BODY = 0,
    PART_HEAD = 1,
    PART_WEAPON = 2,
    PART_COUNT,
};

inline constexpr const char* ZOMBIE_PART_NAMES[PART_COUNT] = {"body", "head", "weapon"};

// A rectangle of a frame in pixels from its top-left corner (y down).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const PixelRect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

struct ZombiePart {
    bool present = false;
    Colour colour;
    PixelRect rect;  // at rest; frames sway it
};

// One picture folder "Images/zombies/<name>/": the frame size and the figure's parts.
struct ZombieFolderDef {
    std::string name;  // a race name
    int race = 0;
    int width = 0;
    int height = 0;
    ZombiePart parts[PART_COUNT];
    bool outlines = true;  // false: the pictures are never shot (the player's grenade)
    std::string where;
};

// resources/zombies.txt: one line per picture folder,
//   <race name> <width> <height> body=<#rrggbb>:<x>,<y>,<w>,<h> [head=...] [weapon=...] [outlines=none]
// Every folder whose pictures some race shows must be listed, once. A weapon is given exactly for
// the races whose frames have a weapon outline, a head for every race but the objects, and a
// walker's body stands on the view's ground line: its bottom lies -FOOT_HEIGHT / scale pixels
// above the frame's bottom.
class ZombieCatalogue {
public:
    static constexpr int MAX_SIZE = 512;
    static constexpr int FOOT_TOLERANCE = 1;  // pixels

    // Empty for no lines (a tree without zombies).
    static std::vector<ZombieFolderDef> parse(const std::vector<SourceLine>& lines);
    // One line, checked on its own (not whether the catalogue is complete).
    static ZombieFolderDef parseLine(const SourceLine& line);

    // The races whose pictures some race shows, ascending.
    static std::vector<int> pictureRaces();
    // The race named so, or -1.
    static int raceByName(const std::string& name);
};

}  // namespace respack
