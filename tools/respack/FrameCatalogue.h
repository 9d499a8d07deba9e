#pragma once

#include <string>
#include <vector>

#include "tools/respack/Colour.h"
#include "tools/respack/SourceReader.h"

namespace respack {

enum class Fill {
    PLAIN,      // the colour, a darker border and the name
    QUADRANTS,  // the fixed four-colour picture of the packed-texture fixture
    BLANK,      // the colour alone: for pictures stretched as nine-slices, where a name would smear
    FADE,       // the colour, its alpha falling to 0 from the top row to the bottom row
    RING,       // the colour on a thin band along the edges, transparent inside
    ARROW_UP,   // a triangle of the colour pointing up, under the name, on transparent
    DIGITS,     // "0" to "9" in ten equal cells side by side, in the colour, on transparent
};

// One placeholder picture.
struct FrameDef {
    std::string name;   // as the game asks for it
    std::string atlas;  // atlas base path, or empty for a picture file of its own
    int width = 0;
    int height = 0;
    Colour colour;
    Fill fill = Fill::PLAIN;
    std::string where;  // "file:line"

    bool standalone() const { return atlas.empty(); }
    // A standalone ".pvr" name is served from a packed ".bin" twin.
    bool packed() const;
    // A standalone ".jpg" name is written as JPEG.
    bool jpeg() const;
    // The pack file a standalone frame is written to.
    std::string standalonePath() const;
};

// The frame catalogue: one line per frame,
//   <name> <atlas base path | -> <width> <height>
//       [#rrggbb | #rrggbbaa [blank | fade | ring | arrow-up | digits] | quadrants]
class FrameCatalogue {
public:
    static constexpr int MAX_SIZE = 2048;
    static constexpr int DIGIT_CELLS = 10;

    static std::vector<FrameDef> parse(const std::vector<SourceLine>& lines);
};

}  // namespace respack
