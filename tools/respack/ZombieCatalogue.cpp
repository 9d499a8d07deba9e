/*
 * Turns the lines of the zombie list into checked folder definitions. parse hands each line to
 * parseLine, which reads the fields and then tests the figure against the game's race tables. It
 * remembers where each race was listed to refuse duplicates, and at the end compares the races
 * seen with those pictureRaces demands. The code after a line.fail call relies on that call not
 * returning, for instance when it uses the race as a table index or reads the parsed colour.
 */
#include "tools/respack/ZombieCatalogue.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "battle/ZombieAssembly.h"
#include "battle/ZombieLayout.h"

namespace respack {

namespace {

// Reads four comma-separated numbers. x and y may be 0 but width and height must be at least 1, so
// a parsed rectangle is never empty.
PixelRect parseRect(const SourceLine& line, const std::string& text, const std::string& what) {
    int values[4] = {};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',', start);
        const bool last = i == 3;
        // A comma must follow each of the first three numbers and none the fourth: "1,2,3" fails
        // at the third number, "1,2,3,4,5" at the fourth.
        if (last != (comma == std::string::npos))
            line.fail(what + " must be <x>,<y>,<w>,<h>, not '" + text + "'");
        const std::string piece = text.substr(start, last ? std::string::npos : comma - start);
        values[i] = line.parseInt(piece, what.c_str(), i < 2 ? 0 : 1, ZombieCatalogue::MAX_SIZE);
        // After the fourth number comma is npos and this wraps to 0, but the loop ends there.
        start = comma + 1;
    }
    return PixelRect{values[0], values[1], values[2], values[3]};
}

}  // namespace

int ZombieCatalogue::raceByName(const std::string& name) {
    for (int race = 0; race < ZR_COUNT; ++race)
        if (name == ZOMBIE_NAMES[race]) return race;
    return -1;
}

std::vector<int> ZombieCatalogue::pictureRaces() {
    std::set<int> races;
    for (int race = 0; race < ZR_COUNT; ++race)
        for (int stage = 0; stage < ZBAS_COUNT; ++stage) {
            // A race can show another race's pictures in a stage, so the race collected is the one
            // the table points to, not the one being looped over. Stages for which that race has
            // no frames add nothing. The set removes repeats and keeps the result ascending.
            const int image = ASSEMBLE_IMAGE_TABLE[race][stage];
            if (ZOMBIE_ANIMATION_FRAMES[image][stage] > 0) races.insert(image);
        }
    return std::vector<int>(races.begin(), races.end());
}

ZombieFolderDef ZombieCatalogue::parseLine(const SourceLine& line) {
    // Four fields are the least that can work: name, width, height and the body.
    if (line.fields.size() < 4)
        line.fail("expected: <race name> <width> <height> body=... [head=...] [weapon=...]");
    ZombieFolderDef folder;
    folder.where = line.where();
    folder.name = line.fields[0];
    folder.race = raceByName(folder.name);
    const std::vector<int> needed = pictureRaces();
    // This also catches the -1 of an unknown name before race indexes the tables below.
    if (folder.race < 0 || std::find(needed.begin(), needed.end(), folder.race) == needed.end())
        line.fail("'" + folder.name + "' is no race whose pictures a race shows");
    folder.width = line.intField(1, "width", 1, MAX_SIZE);
    folder.height = line.intField(2, "height", 1, MAX_SIZE);

    for (std::size_t i = 3; i < line.fields.size(); ++i) {
        const std::string& field = line.fields[i];
        if (field == "outlines=none") {
            folder.outlines = false;
            continue;
        }
        // In "body=#ff0000:10,20,30,40" equals is 4 and colon is 12, so the colour is the 7
        // characters from 5 and the rectangle starts at 13.
        const std::size_t equals = field.find('=');
        const std::size_t colon = field.find(':');
        int kind = -1;
        // The whole text before '=' has to match, so "bod=" names no part. Without an '=' the loop
        // doesn't run and kind stays -1.
        for (int k = 0; k < PART_COUNT && equals != std::string::npos; ++k)
            if (field.compare(0, equals, ZOMBIE_PART_NAMES[k]) == 0) kind = k;
        if (kind < 0 || colon == std::string::npos || colon < equals)
            line.fail("a part must be body=, head= or weapon=<#rrggbb>:<x>,<y>,<w>,<h>, not '" + field + "'");
        ZombiePart& part = folder.parts[kind];
        if (part.present) line.fail(std::string("the ") + ZOMBIE_PART_NAMES[kind] + " is given twice");
        const auto colour = Colour::parse(field.substr(equals + 1, colon - equals - 1));
        if (!colour || colour->a != 255)
            line.fail("a part's colour must be an opaque #rrggbb in '" + field + "'");
        part.present = true;
        part.colour = *colour;
        part.rect = parseRect(line, field.substr(colon + 1), ZOMBIE_PART_NAMES[kind]);
        // parseRect already keeps x and y from being negative, so only the right and bottom edges
        // can leave the frame.
        if (part.rect.right() > folder.width || part.rect.bottom() > folder.height)
            line.fail(std::string("the ") + ZOMBIE_PART_NAMES[kind] + " leaves the frame");
    }

    const bool object = isObjectRace(folder.race);
    if (!folder.parts[PART_BODY].present) line.fail("every figure needs a body");
    if (!object && !folder.parts[PART_HEAD].present) line.fail("a zombie needs a head");
    // Checked both ways: a missing weapon and a superfluous one are both errors.
    if (folder.parts[PART_WEAPON].present != (ZOMBIE_WEAPON_FLAG[folder.race] == 1)) {
        line.fail(ZOMBIE_WEAPON_FLAG[folder.race] ? "this race's frames have a weapon outline: give weapon="
                                                  : "this race's frames have no weapon outline");
    }
    // Only a foot height of zero or below is checked. With a foot height of -30 and a scale of
    // 0.5, expected is 60, and a gap of 59 to 61 pixels under the body passes.
    const float foot = ZOMBIE_FOOT_HEIGHT[folder.race];
    if (foot <= 0.f) {
        const float expected = -foot / ASSEMBLE_SCALE_TABLE[folder.race][ZBAS_MOVE];
        const int gap = folder.height - folder.parts[PART_BODY].rect.bottom();
        if (std::fabs(static_cast<float>(gap) - expected) > FOOT_TOLERANCE) {
            line.fail("a walker's feet stand " + std::to_string(static_cast<int>(std::lround(expected))) +
                      " px above the frame's bottom, not " + std::to_string(gap));
        }
    }
    return folder;
}

std::vector<ZombieFolderDef> ZombieCatalogue::parse(const std::vector<SourceLine>& lines) {
    std::vector<ZombieFolderDef> folders;
    // Leaving here skips the completeness check and lets the error below use lines.front().
    if (lines.empty()) return folders;
    const std::vector<int> needed = pictureRaces();
    std::map<int, std::string> seen;
    for (const SourceLine& line : lines) {
        ZombieFolderDef folder = parseLine(line);
        // emplace keeps the first entry, so previous gives the place of the earlier line for the
        // message.
        auto [previous, fresh] = seen.emplace(folder.race, folder.where);
        if (!fresh) line.fail("'" + folder.name + "' is already listed at " + previous->second);
        folders.push_back(folder);
    }
    // parseLine lets through no race outside needed, so once this loop passes, the races listed
    // and the races needed are the same set.
    for (int race : needed) {
        if (!seen.count(race))
            throw SourceError(lines.front().file + ": no line for the pictures of '" + ZOMBIE_NAMES[race] +
                              "'");
    }
    return folders;
}

}  // namespace respack
