#pragma once

#include <filesystem>

#include "tools/respack/FontCatalogue.h"
#include "tools/respack/PackOutput.h"

namespace respack {

// Renders a TrueType font into an AngelCode BMFont: the text ".fnt" (info, common, one page,
// chars, kernings) and its page picture (white glyphs on transparent) beside it.
class BitmapFontBuilder {
public:
    static constexpr int PADDING = 2;

    // Characters the font lacks are left out. Throws when the font cannot be opened or the glyphs
    // do not fit on one page.
    static void build(const BitmapFontDef& def, const std::filesystem::path& ttf, PackOutput& out);
};

}  // namespace respack
