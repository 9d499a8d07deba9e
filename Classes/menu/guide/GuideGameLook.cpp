/*
 * Gives the fixed layout of an in-battle tutorial step as one value. GuideGameLook::of picks the
 * step's case, lets step() fill the fields that differ from step to step, and then overrides
 * single defaults such as the bob time, the marker or the text width. It keeps no state and loads
 * nothing, so the same type and screen give the same look. Coordinates are for the 1024 by 614
 * design size; just the switch and box steps look at the screen's shape.
 */
#include "menu/guide/GuideGameLook.h"

using engine::Rect;
using engine::Vec2;

namespace {

GuideGameLook step(const char* name, GuidePointer pointer, float rotation, Vec2 at, Vec2 bob, int text,
                   GuidePlace place, Vec2 offset, Rect opening) {
    GuideGameLook look;
    look.name = name;
    look.pointer = pointer;
    look.rotation = rotation;
    look.pointerAt = at;
    look.bob = bob;
    look.text = text;
    look.textPlace = place;
    look.textOffset = offset;
    look.opening = opening;
    return look;
}

}  // namespace

// Each case assigns the whole look from step(), so an override has to come after that assignment
// or it is lost. The text index is the type's own value, 1 to 13.
GuideGameLook GuideGameLook::of(GuideGameType type, const GuideScreen& s) {
    const GuidePointer hand = GuidePointer::HAND, arrow = GuidePointer::ARROW;
    const Vec2 right(40.f, 0.f);
    GuideGameLook look;
    switch (type) {
        case GGT_AIM:
            look = step("GuideGame01Aim", hand, 0.f, Vec2(80.f, 70.f), Vec2(220.f, 0.f), 1, GuidePlace::LEFT,
                        Vec2(60.f, 90.f), Rect(0.f, 0.f, 360.f, 520.f));
            // The hand travels 220 units here instead of about 40, from x 80 to 300, so it gets a
            // longer time than the default.
            look.bobTime = 1.f;
            look.marker = "game_guide_aim.png";
            look.markerAt = Vec2(170.f, 170.f);
            look.panels = false;
            break;
        case GGT_FIRE:
            look = step("GuideGame02Fire", hand, 60.f, Vec2(680.f, 80.f), Vec2(30.f, 10.f), 2,
                        GuidePlace::LEFT_BOTTOM, Vec2(320.f, 240.f), Rect(624.f, 0.f, 400.f, 240.f));
            look.marker = "game_guide_fire.png";
            look.markerAt = Vec2(800.f, 150.f);
            look.panels = false;
            break;
        case GGT_BULLET:
            // The opening spans x 555 to 645, so the arrow at x 600 is centred over it. The bob
            // takes it from y 140 down to 100, just above the opening's top edge at 88.
            look = step("GuideGame03Bullet", arrow, 0.f, Vec2(600.f, 140.f), Vec2(0.f, -40.f), 3,
                        GuidePlace::LEFT_BOTTOM, Vec2(400.f, 180.f), Rect(555.f, -2.f, 90.f, 90.f));
            break;
        case GGT_RELOAD:
            look = step("GuideGame04Reload", arrow, -90.f, Vec2(795.f, 160.f), right, 4, GuidePlace::LEFT_TOP,
                        Vec2(560.f, -360.f), Rect(905.f, 115.f, 112.f, 105.f));
            break;
        case GGT_PAUSE:
            look = step("GuideGame05Pause", hand, -20.f, Vec2(100.f, 460.f), Vec2(-5.f, 35.f), 5,
                        GuidePlace::AT, Vec2(300.f, 300.f), Rect(0.f, 524.f, 90.f, 90.f));
            look.typed = false;
            break;
        case GGT_SENSITIVITY:
            look = step("GuideGame06Sensitivity", hand, 90.f, Vec2(250.f, 95.f), right, 6, GuidePlace::AT,
                        Vec2(150.f, 340.f), Rect(310.f, 65.f, 404.f, 105.f));
            look.typed = false;
            break;
        case GGT_RESUME:
            look = step("GuideGame07Resume", hand, 90.f, Vec2(300.f, 205.f), right, 7, GuidePlace::AT,
                        Vec2(150.f, 400.f), Rect(360.f, 180.f, 304.f, 100.f));
            look.typed = false;
            break;
        case GGT_OVERHEAT:
            look = step("GuideGame08Overheat", arrow, 90.f, Vec2(40.f, 300.f), right, 8, GuidePlace::LEFT_TOP,
                        Vec2(150.f, -340.f), Rect(-15.f, -5.f, 40.f, 475.f));
            look.textWidth = 600.f;
            break;
        case GGT_GRENADE:
            // This opening covers y 257 to 362 and the aid step's starts at 362, in the same
            // column from x 905. Moving one means checking the other.
            look = step("GuideGame09Grenade", arrow, -90.f, Vec2(810.f, 310.f), right, 9,
                        GuidePlace::LEFT_TOP, Vec2(310.f, -220.f), Rect(905.f, 257.f, 113.f, 105.f));
            look.figure = GuideFigure::GIRL;
            break;
        case GGT_AID:
            look = step("GuideGame10Aid", arrow, -90.f, Vec2(810.f, 415.f), right, 10, GuidePlace::BOTTOM,
                        Vec2(-40.f, 390.f), Rect(905.f, 362.f, 113.f, 105.f));
            look.textWidth = 400.f;
            break;
        case GGT_SWITCH: {
            const float h = s.height;
            // On a screen that scales its height the opening follows the height, cut to a whole
            // number: at 768 it is 303 + 165 = 468. Otherwise it stays at 395, not the 408 the
            // formula would give for 614.
            const float y =
                s.scalesHeight ? static_cast<float>(static_cast<int>(h * 243.f / 614.f) + 165) : 395.f;
            // The arrow's height uses its own fraction: 437 at a height of 614 and about 509 at
            // 768. Both lie near the middle of the 80 unit high opening, which is 435 and 508.
            look = step("GuideGame11Switch", arrow, 90.f, Vec2(230.f, h * 287.f / 614.f + 150.f),
                        Vec2(-40.f, 0.f), 11, GuidePlace::LEFT_BOTTOM, Vec2(100.f, 344.f),
                        Rect(43.f, y, 120.f, 80.f));
            break;
        }
        case GGT_SHOT_HEAD:
            // Nothing is pointed at: there is no pointer, and the opening is the same empty
            // rectangle as the struct's default.
            look = step("GuideGame12ShotHead", GuidePointer::NONE, 0.f, Vec2(), Vec2(), 12,
                        GuidePlace::LEFT_TOP, Vec2(310.f, -220.f), Rect(-1.f, -1.f, 0.f, 0.f));
            look.figure = GuideFigure::GIRL;
            break;
        case GGT_BOX:
            look = step("GuideGame13Box", GuidePointer::NONE, 0.f, Vec2(), Vec2(), 13, GuidePlace::LEFT_TOP,
                        Vec2(30.f, -215.f), Rect(-1.f, -1.f, 0.f, 0.f));
            look.figure = GuideFigure::BOY;
            look.figureOffset = Vec2(s.ratio169 ? -70.f : 0.f, 0.f);
            break;
        // GGT_NONE and unknown values give the default look, with an empty name, no pointer and
        // text 0.
        default:
            break;
    }
    return look;
}
