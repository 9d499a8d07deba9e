/*
 * Draws one frame of a zombie figure and reports where each part landed. paint works out an offset
 * per part from the stage and the frame's place in the sequence, shifts the resting rectangles by
 * it and fills them in drawing order. Move and attack frames must keep every part inside the frame
 * and every part's centre uncovered; dying frames are exempt from both rules. check runs paint
 * over all frames of a folder just for the exceptions and drops the pictures.
 */
#include "tools/respack/ZombieFigurePainter.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "battle/ZombieAssembly.h"

namespace respack {

namespace {

constexpr double PI = 3.14159265358979323846;

int wave(double amplitude, double phase) {
    return static_cast<int>(std::lround(amplitude * std::sin(phase)));
}

// The rim is one pixel wide. A part of 2 pixels or less in either direction has no inside and is
// all rim.
void fillPart(SDL_Surface* surface, const PixelRect& rect, const Colour& colour) {
    const Colour rim = colour.scaled(0.6f);
    SDL_Rect outer{rect.x, rect.y, rect.width, rect.height};
    SDL_FillRect(surface, &outer, SDL_MapRGBA(surface->format, rim.r, rim.g, rim.b, 255));
    if (rect.width > 2 && rect.height > 2) {
        SDL_Rect inner{rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2};
        SDL_FillRect(surface, &inner, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, 255));
    }
}

// The right and bottom edges are exclusive: a rectangle at x 0 with width 10 holds 0 to 9.
bool holds(const PixelRect& rect, int x, int y) {
    return x >= rect.x && x < rect.right() && y >= rect.y && y < rect.bottom();
}

}  // namespace

ZombieFrame ZombieFigurePainter::paint(const ZombieFolderDef& folder, int stage, int index, int count) {
    ZombieFrame frame;
    frame.picture = makeRgbaSurface(folder.width, folder.height);
    // One full turn over the sequence, so the step from the last frame back to the first is as
    // large as the others. With 8 frames, index 2 gives a quarter turn and the body stands 2
    // pixels to the right. A count of 0 is treated as 1 to avoid dividing by zero.
    const double phase = 2.0 * PI * index / (count > 0 ? count : 1);
    // Half a turn, sampled at the middle of each frame. With 4 frames it is about 0.38, 0.92,
    // 0.92, 0.38, which makes the weapon's thrust 2, 4, 4, 2 pixels.
    const double reach = std::sin(PI * (index + 0.5) / (count > 0 ? count : 1));  // 0 .. 1 .. 0
    const int bodyDx = wave(SWAY, phase);

    // Head and weapon ride on the body's offset and add a sway of their own, shifted in phase so
    // the parts don't move in step.
    int dx[PART_COUNT] = {bodyDx, bodyDx + wave(1.0, phase + 1.0), bodyDx + wave(SWAY, phase + 2.0)};
    int dy[PART_COUNT] = {0, wave(SWAY, phase + PI / 2), wave(SWAY, phase + 3.0)};
    if (stage == ZBAS_ATTACK) {
        dx[PART_HEAD] = bodyDx + static_cast<int>(std::lround(SWAY * reach));
        dx[PART_WEAPON] = bodyDx + static_cast<int>(std::lround(THRUST * reach));
        // y runs down, so the minus lifts the weapon during the thrust.
        dy[PART_WEAPON] = -static_cast<int>(std::lround(SWAY * reach));
    }
    float shade = 1.f;
    if (stage == ZBAS_DEAD) {
        // The figure sinks by up to half its body and darkens as it falls.
        const double t = (index + 1.0) / (count > 0 ? count : 1);
        // t ends at exactly 1 in the last frame. A body 40 pixels high over 4 frames sinks 5, 10,
        // 15, 20 and leans 2, 4, 6, 8, while the shade falls from 0.9 to 0.6. All parts share the
        // offset, so the figure moves as a whole.
        const int sink = static_cast<int>(std::lround(t * folder.parts[PART_BODY].rect.height / 2.0));
        const int lean = static_cast<int>(std::lround(t * 8.0));
        for (int k = 0; k < PART_COUNT; ++k) {
            dx[k] = lean;
            dy[k] = sink;
        }
        shade = static_cast<float>(1.0 - 0.4 * t);
    }

    for (int k = 0; k < PART_COUNT; ++k) {
        const ZombiePart& part = folder.parts[k];
        if (!part.present) continue;
        PixelRect rect = part.rect;
        rect.x += dx[k];
        rect.y += dy[k];
        // A sinking figure may pass the frame's edge; SDL_FillRect clips what lies outside the
        // surface.
        if (stage != ZBAS_DEAD &&
            (rect.x < 0 || rect.y < 0 || rect.right() > folder.width || rect.bottom() > folder.height)) {
            throw std::runtime_error(folder.where + ": the " + ZOMBIE_PART_NAMES[k] + " of " + folder.name +
                                     " sways out of its frame; keep it " + std::to_string(THRUST) +
                                     " px inside");
        }
        frame.parts[k] = rect;
        fillPart(frame.picture.get(), rect, part.colour.scaled(shade));
    }

    if (stage == ZBAS_DEAD) return frame;
    // Needs a second pass because the final place of the later parts is known only once all are
    // drawn. Earlier parts don't matter, as they lie underneath.
    for (int k = 0; k < PART_COUNT; ++k) {
        if (!folder.parts[k].present) continue;
        const PixelRect& rect = frame.parts[k];
        const int cx = rect.x + rect.width / 2;
        const int cy = rect.y + rect.height / 2;
        for (int later = k + 1; later < PART_COUNT; ++later) {
            if (folder.parts[later].present && holds(frame.parts[later], cx, cy)) {
                throw std::runtime_error(folder.where + ": in " + folder.name + "_" + ZBAS_NAMES[stage] +
                                         "_" + std::to_string(index + 1) + " the " +
                                         ZOMBIE_PART_NAMES[later] + " covers the centre of the " +
                                         ZOMBIE_PART_NAMES[k]);
            }
        }
    }
    return frame;
}

void ZombieFigurePainter::check(const ZombieFolderDef& folder) {
    for (int stage : {ZBAS_MOVE, ZBAS_ATTACK, ZBAS_DEAD}) {
        const int count = ZOMBIE_ANIMATION_FRAMES[folder.race][stage];
        for (int i = 0; i < count; ++i)
            paint(folder, stage, i, count);
    }
}

}  // namespace respack
