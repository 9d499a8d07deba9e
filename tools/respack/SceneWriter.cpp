/*
 * Paints one scene definition onto an SDL surface, cuts that surface into JPEG tiles and derives
 * the text maps from the same definition. Definitions count y up from the bottom while SDL counts
 * rows down from the top, so a y is turned over with H - y before it is painted. roadRange serves
 * both the painted road and the border maps, and the order of the scenery list decides both what
 * is painted on top and which material is found there. write runs it all: tiles, material map,
 * borders, then outlines.
 */
#include "tools/respack/SceneWriter.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "battle/AreaDataBits.h"
#include "battle/SceneTables.h"
#include "tools/respack/MapFileWriter.h"

namespace respack {

namespace {

constexpr int W = SceneCatalogue::PICTURE_WIDTH;
constexpr int H = SceneCatalogue::PICTURE_HEIGHT;
// Width in pixels of the darker frame painted around a thing.
constexpr int RIM = 2;

// Takes yTop in SDL's direction, so callers convert first.
void fill(SDL_Surface* surface, int x, int yTop, int w, int h, const Colour& colour) {
    SDL_Rect rect{x, yTop, w, h};
    SDL_FillRect(surface, &rect, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, 255));
}

// The right and top edges are outside: x = 8 with width 8 covers 8 to 15, so neighbouring things
// share no point.
bool inThing(const SceneryDef& thing, int x, int y) {
    return x >= thing.x && x < thing.x + thing.width && y >= thing.y && y < thing.y + thing.height;
}

// Copies one part of the picture to a 24-bit surface without alpha and encodes that. Blending is
// turned off so that the blit copies plain colours; the mode stays set on the picture.
std::vector<uint8_t> jpegOf(SDL_Surface* picture, int x, int yTop, int w, int h) {
    SurfacePtr tile(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    if (!tile) throw std::runtime_error(std::string("cannot make a tile: ") + SDL_GetError());
    SDL_Rect from{x, yTop, w, h};
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture, &from, tile.get(), nullptr);
    return encodeJpeg(tile.get(), SceneWriter::JPEG_QUALITY);
}

std::string point(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

}  // namespace

// t runs from 0 at the start row to 1 at row 1, and both half width and centre follow it linearly.
// With start 501 and y 251, t is 250 / 500 = 0.5, so half widths 20 and 100 give 60, and a shift
// of 40 moves the centre by 20. Both returned ends belong to the road.
std::pair<int, int> SceneWriter::roadRange(const SceneDef& scene, const RoadDef& road, int y) {
    const int start = SceneCatalogue::roadStartRow(scene.scene);
    // An empty range, which paint recognises by max < min and skips.
    if (y > start) return {1, 0};
    // Rows below 1 count as row 1, and the test on start avoids dividing by zero.
    const double t = start > 1 ? static_cast<double>(start - std::max(y, 1)) / (start - 1) : 1.0;
    const double half = road.farHalfWidth + (road.nearHalfWidth - road.farHalfWidth) * t;
    const double centre = SCENE_SPAWN_X[scene.scene] + road.shift * t;
    const int min = std::clamp(static_cast<int>(std::lround(centre - half)), 0, W);
    const int max = std::clamp(static_cast<int>(std::lround(centre + half)), 0, W);
    return {min, max};
}

int SceneWriter::materialAt(const SceneDef& scene, int x, int y) {
    // Searched backwards because paint draws the list forwards: where things overlap, the last one
    // is what the player sees.
    for (auto it = scene.scenery.rbegin(); it != scene.scenery.rend(); ++it)
        if (inThing(*it, x, y)) return it->material;
    return y >= scene.horizon ? 0 : 1;
}

SurfacePtr SceneWriter::paint(const SceneDef& scene) {
    SurfacePtr picture = makeRgbaSurface(W, H);
    SDL_Surface* s = picture.get();
    // With a horizon of 800 the sky takes the top 480 rows and the ground the 800 below.
    fill(s, 0, 0, W, H - scene.horizon, scene.sky);
    fill(s, 0, H - scene.horizon, W, scene.horizon, scene.ground);
    for (const RoadDef& road : scene.roads) {
        // Border row y is surface row H - y: row 1 lands on 1279, the lowest, and row H on 0.
        for (int y = 1; y <= H; ++y) {
            const auto [min, max] = roadRange(scene, road, y);
            if (max >= min) fill(s, min, H - y, max - min + 1, 1, scene.road);
        }
    }
    // Painted after the roads so that things cover them, as materialAt expects.
    for (const SceneryDef& thing : scene.scenery) {
        // A thing at y 640 with height 80 starts at surface row 1280 - 720 = 560.
        const int top = H - (thing.y + thing.height);
        fill(s, thing.x, top, thing.width, thing.height, thing.colour.scaled(0.6f));
        fill(s, thing.x + RIM, top + RIM, thing.width - 2 * RIM, thing.height - 2 * RIM, thing.colour);
    }
    return picture;
}

void SceneWriter::write(const SceneDef& scene, PackOutput& out) {
    const std::string folder = folderOf(scene);
    SurfacePtr picture = paint(scene);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (r == 2 && c == 3) continue;  // tile 13 covers it
            const int height = (r == 1 && c == 3) ? 2 * 512 : (r == 3 ? 256 : 512);
            // Rows start at 0, 512 and 1024, so the step of 512 also fits the shorter third row.
            out.write(folder + std::to_string(r) + std::to_string(c) + ".jpg",
                      jpegOf(picture.get(), (c - 1) * TILE, (r - 1) * 512, TILE, height));
        }
    }

    const int columns = W / SceneCatalogue::CELL;
    const int rows = H / SceneCatalogue::CELL;
    std::vector<std::vector<std::pair<int, int>>> materialRows;
    for (int r = 0; r < rows; ++r) {
        std::vector<int> cells(static_cast<std::size_t>(columns));
        // Cells are sampled at their centre, away from the edges of things, from the top row down:
        // y is 1276 for the first row and 4 for the last.
        const int y = H - (r * SceneCatalogue::CELL + SceneCatalogue::CELL / 2);
        for (int c = 0; c < columns; ++c)
            cells[static_cast<std::size_t>(c)] =
                materialAt(scene, c * SceneCatalogue::CELL + SceneCatalogue::CELL / 2, y);
        materialRows.push_back(MapFileWriter::runs(cells));
    }
    out.write(folder + scene.name + ".map", MapFileWriter::materialMap(columns, materialRows));

    for (std::size_t path = 0; path < scene.roads.size(); ++path) {
        std::vector<std::pair<int, int>> border;
        // Listed from the top row down, one entry per pixel row, with the empty range {1, 0} for
        // rows above the road.
        for (int y = H; y >= 1; --y)
            border.push_back(roadRange(scene, scene.roads[path], y));
        const std::string name =
            path == 0 ? scene.name + "_border.map" : scene.name + "_border_" + std::to_string(path) + ".map";
        out.write(folder + name, MapFileWriter::borderMap(W, border));
    }

    // Each thing's outline starts at its top-left corner; its data names vertex 3, the bottom-left
    // corner on the ground, which gives the thing its depth.
    std::ostringstream special;
    const std::string size = "{" + std::to_string(W) + "," + std::to_string(H) + "}";
    for (std::size_t k = 0; k < scene.scenery.size(); ++k) {
        const SceneryDef& t = scene.scenery[k];
        special << scene.name << '_' << k << ":3" << size << point(t.x, t.y + t.height)
                << point(t.x + t.width, t.y + t.height) << point(t.x + t.width, t.y) << point(t.x, t.y)
                << '\n';
    }
    // The far outline frames the sky, from the horizon to the top edge. Unlike the things it
    // starts at its bottom-left corner, and it carries AREA_DATA_FAR in place of a vertex number.
    special << scene.name << "_far:" << static_cast<int>(AREA_DATA_FAR) << size << point(0, scene.horizon)
            << point(W, scene.horizon) << point(W, H) << point(0, H) << '\n';
    out.write(folder + scene.name + "_special.map", special.str());
}

}  // namespace respack
