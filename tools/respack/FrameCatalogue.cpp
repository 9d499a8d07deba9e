/*
 * Turns the split lines of the frame catalogue into picture definitions, checking each line fully
 * before its frame is added. The atlas field decides most of the rules: a frame on an atlas may
 * have any name, while a picture of its own needs a usable file path. Colour and look are optional
 * and build on defaults, and a table of the names seen so far guards against clashes between
 * lines.
 */
#include "tools/respack/FrameCatalogue.h"

#include <map>

#include "tools/respack/PackOutput.h"

namespace respack {

namespace {

// The text must be longer than the tail, so a name that is only an extension does not match.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool FrameDef::packed() const {
    return standalone() && endsWith(name, ".pvr");
}

bool FrameDef::jpeg() const {
    return standalone() && endsWith(name, ".jpg");
}

// Swaps the four characters of ".pvr" for ".bin", as in "a/b.pvr" to "a/b.bin"; other names are
// returned unchanged.
std::string FrameDef::standalonePath() const {
    return packed() ? name.substr(0, name.size() - 4) + ".bin" : name;
}

std::vector<FrameDef> FrameCatalogue::parse(const std::vector<SourceLine>& lines) {
    std::vector<FrameDef> frames;
    // Name -> the atlases (empty: a picture of its own) that hold it, with their lines.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> seen;
    for (const SourceLine& line : lines) {
        if (line.fields.size() < 4 || line.fields.size() > 6) {
            line.fail("expected: <name> <atlas|-> <width> <height> [colour [blank|fade|arrow-up|digits]]");
        }
        FrameDef frame;
        frame.where = line.where();
        frame.name = line.fields[0];
        // An empty atlas is what marks a standalone frame from here on, so the dash must not be
        // stored.
        frame.atlas = line.fields[1] == "-" ? "" : line.fields[1];
        frame.width = line.intField(2, "width", 1, MAX_SIZE);
        frame.height = line.intField(3, "height", 1, MAX_SIZE);

        if (frame.standalone()) {
            if (!PackOutput::isPackPath(frame.name) ||
                !(endsWith(frame.name, ".png") || endsWith(frame.name, ".pvr") ||
                  endsWith(frame.name, ".jpg"))) {
                line.fail("a picture of its own needs a relative path ending in .png, .jpg or .pvr, not '" +
                          frame.name + "'");
            }
        } else {
            if (!PackOutput::isPackPath(frame.atlas))
                line.fail("'" + frame.atlas + "' is not a relative atlas path");
            // The atlas writer appends both extensions itself, so "ui.plist" would end up as
            // "ui.plist.plist".
            if (endsWith(frame.atlas, ".plist") || endsWith(frame.atlas, ".png")) {
                line.fail("give the atlas without its extension: '" + frame.atlas + "'");
            }
        }

        // The default, replaced only when the line gives a colour; with quadrants it stays in the
        // frame.
        frame.colour = Colour::fromName(frame.name);
        if (line.fields.size() >= 5) {
            const std::string& fill = line.fields[4];
            if (fill == "quadrants") {
                frame.fill = Fill::QUADRANTS;
            } else if (auto colour = Colour::parse(fill)) {
                frame.colour = *colour;
            } else {
                line.fail("colour must be #rrggbb, #rrggbbaa or quadrants, not '" + fill + "'");
            }
        }
        if (line.fields.size() == 6) {
            // A look is the sixth field, so it can't be given without a colour before it.
            const std::string& look = line.fields[5];
            if (frame.fill == Fill::QUADRANTS)
                line.fail("quadrants take no look");
            else if (look == "blank")
                frame.fill = Fill::BLANK;
            else if (look == "fade")
                frame.fill = Fill::FADE;
            else if (look == "ring")
                frame.fill = Fill::RING;
            else if (look == "arrow-up")
                frame.fill = Fill::ARROW_UP;
            else if (look == "digits")
                frame.fill = Fill::DIGITS;
            else
                line.fail("the look after the colour must be blank, fade, ring, arrow-up or digits, not '" +
                          look + "'");
            // Width 320 gives cells of 32 pixels; 325 would leave 5 over and is refused.
            if (frame.fill == Fill::DIGITS && frame.width % DIGIT_CELLS != 0)
                line.fail("a digits picture is ten equal cells: its width must be a multiple of 10");
        }

        // Two sheets may hold a frame of the same name (the screens that load them never meet);
        // one sheet may not, and a picture of its own shares its name with nothing.
        for (const auto& [atlas, where] : seen[frame.name])
            if (atlas == frame.atlas || atlas.empty() || frame.standalone())
                line.fail("frame '" + frame.name + "' is already listed at " + where);
        // Recorded before the move below, which leaves the frame's strings unspecified.
        seen[frame.name].emplace_back(frame.atlas, frame.where);
        frames.push_back(std::move(frame));
    }
    return frames;
}

}  // namespace respack
