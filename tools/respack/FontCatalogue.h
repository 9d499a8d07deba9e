#pragma once

#include <string>
#include <vector>

#include "tools/respack/SourceReader.h"

namespace respack {

// A bitmap font rendered from a TrueType file.
struct BitmapFontDef {
    std::string fntPath;  // pack path ending in .fnt; the page picture is written beside it
    std::string ttfFile;  // in the font folder (or absolute)
    int size = 32;        // pixels
    int firstChar = 32;
    int lastChar = 126;
    std::string where;
};

// A TrueType font copied into the pack under the name the game asks for.
struct TrueTypeFontDef {
    std::string name;      // e.g. "Arial"
    std::string packPath;  // e.g. "Font/DejaVuSans.ttf"
    std::string ttfFile;   // in the font folder (or absolute)
    std::string where;
};

struct FontList {
    std::vector<BitmapFontDef> bitmaps;
    std::vector<TrueTypeFontDef> trueTypes;
};

// The font catalogue:
//   bitmap <path.fnt> <font file> <pixel size> [<first>-<last> character codes]
//   truetype <name> <path.ttf> <font file>
class FontCatalogue {
public:
    // The pack file that maps TrueType names to their pack paths.
    static constexpr const char* FONT_TABLE = "Font/fonts.json";

    static FontList parse(const std::vector<SourceLine>& lines);
};

}  // namespace respack
