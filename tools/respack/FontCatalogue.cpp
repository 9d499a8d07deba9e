/*
 * Turns the split lines of the font catalogue into two lists, one of fonts to render and one of
 * fonts to copy. The first field picks the kind, and each kind checks its own field count before
 * reading further fields. Entries keep their source position for later errors, and the code after
 * a fail call counts on that call not returning.
 */
#include "tools/respack/FontCatalogue.h"

#include <map>

#include "tools/respack/PackOutput.h"

namespace respack {

namespace {

// The text must be longer than the tail, so a bare ".fnt" with no name before it is refused.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

FontList FontCatalogue::parse(const std::vector<SourceLine>& lines) {
    FontList fonts;
    // Font name to the place it was first listed; bitmap fonts have no such name and are not
    // entered.
    std::map<std::string, std::string> names;
    for (const SourceLine& line : lines) {
        // Each line must have at least one field.
        const std::string& kind = line.fields[0];
        if (kind == "bitmap") {
            if (line.fields.size() < 4 || line.fields.size() > 5) {
                line.fail("expected: bitmap <path.fnt> <font file> <pixel size> [<first>-<last>]");
            }
            BitmapFontDef font;
            font.where = line.where();
            font.fntPath = line.fields[1];
            if (!PackOutput::isPackPath(font.fntPath) || !endsWith(font.fntPath, ".fnt")) {
                line.fail("'" + font.fntPath + "' must be a relative path ending in .fnt");
            }
            font.ttfFile = line.fields[2];
            font.size = line.intField(3, "pixel size", 4, 256);
            if (line.fields.size() == 5) {
                const std::string& range = line.fields[4];
                const std::size_t dash = range.find('-');
                if (dash == std::string::npos)
                    line.fail("character range must be <first>-<last>, not '" + range + "'");
                font.firstChar = line.parseInt(range.substr(0, dash), "first character", 1, 0x10FFFF);
                // The first character is the lower bound of the last, so "65-90" is accepted and
                // "90-65" is out of range; a single character is written "65-65".
                font.lastChar =
                    line.parseInt(range.substr(dash + 1), "last character", font.firstChar, 0x10FFFF);
            }
            fonts.bitmaps.push_back(font);
        } else if (kind == "truetype") {
            if (line.fields.size() != 4) line.fail("expected: truetype <name> <path.ttf> <font file>");
            TrueTypeFontDef font{line.fields[1], line.fields[2], line.fields[3], line.where()};
            if (!PackOutput::isPackPath(font.packPath))
                line.fail("'" + font.packPath + "' is not a relative path");
            // An existing entry is not overwritten by emplace, so on a repeat previous still
            // points to the first listing.
            auto [previous, fresh] = names.emplace(font.name, font.where);
            if (!fresh) line.fail("font name '" + font.name + "' is already listed at " + previous->second);
            fonts.trueTypes.push_back(font);
        } else {
            line.fail("a font line starts with bitmap or truetype, not '" + kind + "'");
        }
    }
    return fonts;
}

}  // namespace respack
