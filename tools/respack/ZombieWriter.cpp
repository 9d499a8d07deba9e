/*
 * Produces the files of one zombie folder from its definition. write paints the frames in the
 * order move, attack, dead and collects the outline text in the same pass, so each outline
 * describes the part where it was actually drawn. The pictures are then dealt out in order to the
 * race's atlas pages, and the outline file is written last.
 */
#include "tools/respack/ZombieWriter.h"

#include <sstream>
#include <vector>

#include "battle/AreaDataBits.h"
#include "battle/ZombieAssembly.h"
#include "tools/respack/AtlasWriter.h"
#include "tools/respack/ZombieFigurePainter.h"

namespace respack {

namespace {

// Indexed by part kind, so the order must follow ZombiePartKind.
constexpr uint8_t PART_DATA[PART_COUNT] = {AREA_DATA_BODY, AREA_DATA_HEAD, AREA_DATA_WEAPON};
// The hit test tries the outlines of a frame in this order.
constexpr int OUTLINE_ORDER[PART_COUNT] = {PART_WEAPON, PART_HEAD, PART_BODY};

}  // namespace

std::string ZombieWriter::outlineLine(const ZombieFolderDef& folder, int stage, int part, int frameNumber,
                                      const PixelRect& rect) {
    // Pictures count rows from the top; outlines from the bottom.
    const int bottom = folder.height - rect.bottom();
    // In a frame 100 high, a part at y 20 with height 30 gets bottom 50 and top 80.
    const int top = folder.height - rect.y;
    std::ostringstream line;
    // The corners run counterclockwise from the bottom left. The part's data value is cast because
    // a stream would print a uint8_t as a character.
    line << folder.name << '_' << ZBAS_NAMES[stage] << '_' << ZOMBIE_PART_NAMES[part] << '_' << frameNumber
         << ':' << static_cast<int>(PART_DATA[part]) << '{' << folder.width << ',' << folder.height << '}'
         << '(' << rect.x << ',' << bottom << ")(" << rect.right() << ',' << bottom << ")(" << rect.right()
         << ',' << top << ")(" << rect.x << ',' << top << ')';
    return line.str();
}

void ZombieWriter::write(const ZombieFolderDef& folder, PackOutput& out) {
    std::vector<NamedPicture> frames;
    std::ostringstream outlines;
    bool firstLine = true;
    for (int stage : {ZBAS_MOVE, ZBAS_ATTACK, ZBAS_DEAD}) {
        const int count = ZOMBIE_ANIMATION_FRAMES[folder.race][stage];
        for (int i = 0; i < count; ++i) {
            ZombieFrame frame = ZombieFigurePainter::paint(folder, stage, i, count);
            // Dying frames get no outlines, nor does a folder marked outlines=none, but their
            // pictures still go into the atlases.
            if (stage != ZBAS_DEAD && folder.outlines) {
                for (int part : OUTLINE_ORDER) {
                    if (!folder.parts[part].present) continue;
                    // One outline a line and no blank line: a line without ':' ends the file.
                    if (!firstLine) outlines << '\n';
                    outlines << outlineLine(folder, stage, part, i + 1, frame.parts[part]);
                    firstLine = false;
                }
            }
            // Moves the picture out of frame, so this has to come after the last use of frame.
            frames.push_back(
                NamedPicture{folder.name + "_" + ZBAS_NAMES[stage] + "_" + std::to_string(i + 1) + ".png",
                             std::move(frame.picture)});
        }
    }

    const std::string base = folderOf(folder.name);
    const int pages = ZOMBIE_PLIST_NUMBER[folder.race];
    std::size_t next = 0;
    for (int page = 0; page < pages; ++page) {
        // Contiguous shares whose sizes differ by one at most.
        const std::size_t take = (frames.size() - next) / static_cast<std::size_t>(pages - page);
        std::vector<NamedPicture> share;
        for (std::size_t i = 0; i < take; ++i)
            share.push_back(std::move(frames[next + i]));
        next += take;
        AtlasWriter::writePictures(base + std::to_string(page + 1), share, folder.where, out);
    }
    // Closes the last line. With no outlines the text stays empty, and the file is written all the
    // same.
    if (!outlines.str().empty()) outlines << '\n';
    out.write(base + folder.name + ".map", outlines.str());
}

}  // namespace respack
