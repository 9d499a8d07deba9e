/*
 * Reads the scene catalogue into one SceneDef per scene, stored at the scene's own index. parse
 * works in two passes: the first handles line by line, so a scene's lines may come in any order
 * and mixed with those of other scenes; the second checks what only the whole catalogue can show,
 * that every scene has its picture, roads and things. The code depends on line.fail throwing,
 * since what follows a call goes on to use the value just refused.
 */
#include "tools/respack/SceneCatalogue.h"

#include "battle/SceneTables.h"

namespace respack {

namespace {

int sceneByName(const std::string& name) {
    for (int scene = 0; scene < SCENE_COUNT; ++scene)
        if (name == SCENE_NAMES[scene]) return scene;
    return -1;
}

Colour colourField(const SourceLine& line, std::size_t index, const char* what) {
    const auto colour = Colour::parse(line.fields.at(index));
    if (!colour || colour->a != 255) line.fail(std::string(what) + " must be an opaque #rrggbb");
    return *colour;
}

// The range is checked first, then the grid: with 8-pixel cells 24 passes and 20 is refused.
int cellField(const SourceLine& line, std::size_t index, const char* what, int min, int max) {
    const int value = line.intField(index, what, min, max);
    if (value % SceneCatalogue::CELL != 0)
        line.fail(std::string(what) + " must lie on the map's 8-pixel cells, not " + std::to_string(value));
    return value;
}

}  // namespace

// The horizon has to be greater than this row; an equal one is refused.
int SceneCatalogue::roadStartRow(int scene) {
    return SCENE_SPAWN_Y[scene] - ROAD_START_BELOW_SPAWN;
}

std::vector<SceneDef> SceneCatalogue::parse(const std::vector<SourceLine>& lines) {
    std::vector<SceneDef> scenes(SCENE_COUNT);
    // An empty catalogue is allowed and means no scenes, so the check for missing ones below is
    // not reached.
    if (lines.empty()) return {};
    for (const SourceLine& line : lines) {
        if (line.fields.size() < 2) line.fail("expected: <scene> picture|road|thing ...");
        const int scene = sceneByName(line.fields[0]);
        if (scene < 0) line.fail("'" + line.fields[0] + "' is not a scene");
        SceneDef& def = scenes[scene];
        def.scene = scene;
        def.name = SCENE_NAMES[scene];
        const std::string& kind = line.fields[1];
        if (kind == "picture") {
            if (line.fields.size() != 6)
                line.fail("expected: <scene> picture <sky> <ground> <road> <horizon y>");
            // where doubles as the mark that the picture line has been read. Road and thing lines
            // leave it alone, so they may come first, and on a second picture line it tells the
            // user where the first one is.
            if (!def.where.empty()) line.fail("the picture of " + def.name + " is given at " + def.where);
            def.where = line.where();
            def.sky = colourField(line, 2, "the sky");
            def.ground = colourField(line, 3, "the ground");
            def.road = colourField(line, 4, "the road");
            def.horizon = cellField(line, 5, "the horizon", 0, PICTURE_HEIGHT);
            if (def.horizon <= roadStartRow(scene))
                line.fail("the horizon must lie above the road's first row");
        } else if (kind == "road") {
            if (line.fields.size() < 4 || line.fields.size() > 5)
                line.fail("expected: <scene> road <far half width> <near half width> [<shift>]");
            RoadDef road;
            road.farHalfWidth = line.intField(2, "the far half width", 1, PICTURE_WIDTH);
            road.nearHalfWidth = line.intField(3, "the near half width", 1, PICTURE_WIDTH);
            // Without a fifth field the shift keeps the default of RoadDef.
            if (line.fields.size() == 5)
                road.shift = line.intField(4, "the shift", -PICTURE_WIDTH, PICTURE_WIDTH);
            def.roads.push_back(road);
        } else if (kind == "thing") {
            if (line.fields.size() != 8)
                line.fail("expected: <scene> thing <wood|metal> <x> <y> <w> <h> <colour>");
            SceneryDef thing;
            const std::string& material = line.fields[2];
            if (material == "wood")
                thing.material = 2;
            else if (material == "metal")
                thing.material = 6;
            else
                line.fail("a thing is of wood or metal, not '" + material + "'");
            thing.x = cellField(line, 3, "x", 0, PICTURE_WIDTH);
            thing.y = cellField(line, 4, "y", 0, PICTURE_HEIGHT);
            thing.width = cellField(line, 5, "the width", CELL, PICTURE_WIDTH);
            thing.height = cellField(line, 6, "the height", CELL, PICTURE_HEIGHT);
            // Each number can be in range while the sum is not: x = PICTURE_WIDTH passes alone,
            // but even the narrowest thing then sticks out.
            if (thing.x + thing.width > PICTURE_WIDTH || thing.y + thing.height > PICTURE_HEIGHT)
                line.fail("the thing leaves the picture");
            thing.colour = colourField(line, 7, "the thing's colour");
            def.scenery.push_back(thing);
        } else {
            line.fail("expected picture, road or thing, not '" + kind + "'");
        }
    }
    const std::string file = lines.front().file;
    for (int scene = 0; scene < SCENE_COUNT; ++scene) {
        const SceneDef& def = scenes[scene];
        // Tested first, as the later messages quote where, which only a picture line sets. The
        // name is taken from the table because def.name is filled in only once the scene has a
        // line.
        if (def.where.empty()) throw SourceError(file + ": no picture line for " + SCENE_NAMES[scene]);
        // ST_COUNTRY takes exactly two road lines, the others exactly one; a surplus line is
        // refused like a missing one.
        const std::size_t roads = def.scene == ST_COUNTRY ? 2 : 1;
        if (def.roads.size() != roads)
            throw SourceError(def.where + ": " + def.name + " needs " + std::to_string(roads) +
                              " road line(s)");
        if (def.scenery.size() < 2)
            throw SourceError(def.where + ": " + def.name + " needs two things at least");
    }
    return scenes;
}

}  // namespace respack
