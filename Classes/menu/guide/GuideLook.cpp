/*
 * Builds the layout of a menu tutorial step from its type, the screen's shape and whether the
 * accept step belongs to a battle. GuideLook::of chooses a case, which starts from one of the
 * helpers for a talking figure, a bare arrow, or the girl with an arrow, and then changes the
 * fields that differ. The helpers also set the flags for what fades in and out, so a case that
 * overrides a flag must do so after calling its helper. No state is kept between calls. Heights
 * written with h or half follow the scaled design height, while plain numbers stay put.
 */
#include "menu/guide/GuideLook.h"

using engine::Rect;
using engine::Vec2;

namespace {

// The armoury's ammunition and equip buttons and the loadout's start button, where this pack's
// panels put them (their left panel is narrower than the one the original openings were set for),
// so that the spotlight lies over the button it asks for.
const Rect AMMO_OPENING(318.f, 128.f, 205.f, 110.f);
// The equip and ammunition arrows are placed from their opening's origin, and so is the start
// arrow, so moving one of these rectangles moves its arrow too. A change of size does not.
const Rect EQUIP_OPENING(230.f, 265.f, 300.f, 76.f);
// The opening begins 27 units below the bottom edge and reaches up to y 133.
const Rect START_OPENING(374.f, -27.f, 163.f, 160.f);

// A step where the figure talks and nothing is pointed at. Figure and text fade out together, and
// the base parts, which are pointer, label and panels, are left out of the fades. The opening
// keeps its empty default.
GuideLook figureStep(const char* name, GuideFigure figure, int text, float scale, Vec2 place) {
    GuideLook look;
    look.name = name;
    look.figure = figure;
    look.text = text;
    look.textScale = scale;
    look.textPlace = place;
    look.prompt = true;
    look.showNpc = true;
    look.hideNpc = true;
    look.hideText = true;
    return look;
}

// A step with an arrow and a spotlight but no figure. The text index stays -1, so there is no text
// unless the caller sets one.
GuideLook pointerStep(const char* name, Rect opening, float rotation, Vec2 at, Vec2 bob) {
    GuideLook look;
    look.name = name;
    look.opening = opening;
    look.panels = true;
    look.pointer = GuidePointer::ARROW;
    look.rotation = rotation;
    look.pointerAt = at;
    look.bob = bob;
    look.showBase = true;
    look.hideBase = true;
    return look;
}

// Adds the girl and her text to an arrow step, with the arrow held back until the text is
// complete. It leaves showNpc and hideNpc false, so each caller decides whether the girl fades in
// or out.
GuideLook girlPointerStep(const char* name, int text, float scale, Vec2 place, Rect opening, float rotation,
                          Vec2 at, Vec2 bob) {
    GuideLook look = pointerStep(name, opening, rotation, at, bob);
    look.figure = GuideFigure::GIRL;
    look.text = text;
    look.textScale = scale;
    look.textPlace = place;
    look.pointerAfterText = true;
    return look;
}

// Step 17's opening and arrow, which step 14 shows too.
GuideLook battleSelect(const char* name, const GuideScreen& s) {
    // 4:3 is tested first and any shape that is neither 4:3 nor 16:9 takes the last values. The
    // arrow's place below is chosen by the same tests, because the two must match: on 4:3 the
    // opening ends at x 600 and the arrow stands at 610.
    const Rect opening = s.ratio43    ? Rect(410.f, 307.f, 190.f, 160.f)
                         : s.ratio169 ? Rect(365.f, 247.f, 165.f, 135.f)
                                      : Rect(400.f, 247.f, 160.f, 150.f);
    const Vec2 at = s.ratio43 ? Vec2(610.f, 367.f) : s.ratio169 ? Vec2(540.f, 307.f) : Vec2(580.f, 307.f);
    return pointerStep(name, opening, 90.f, at, Vec2(40.f, 0.f));
}

}  // namespace

// The text index is the type's value, not the number in the name: Guide16Battle is type 14 and
// uses text 14. Types without a case, GT_COUNT among them, give the default look with an empty
// name and no text.
GuideLook GuideLook::of(GuideType type, const GuideScreen& s, bool battleEntry) {
    const float h = s.height;
    // The middle of the screen, for steps laid out from the centre: 307 at the design height of
    // 614, so half - 130 is 177 there.
    const float half = h / 2.f;
    const Vec2 down(0.f, -40.f), up(0.f, 40.f), right(40.f, 0.f);
    GuideLook look;
    switch (type) {
        case GT_NPC:
            // The hand item and the text are the step's statics.
            look = figureStep("Guide00NPC", GuideFigure::BOY, 0, 0.78125f, Vec2(30.f, -215.f));
            look.figurePlace = GuidePlace::RIGHT_BOTTOM;
            look.figureOffset = Vec2(s.ratio169 ? -70.f : 0.f, 0.f);
            // The figure stays until the step is removed.
            look.hideNpc = false;
            break;
        case GT_NPC2:
            look = figureStep("Guide00NPC2", GuideFigure::GIRL, 1, 0.8125f, Vec2(295.f, -215.f));
            look.hand = "map";
            break;
        case GT_GUN:
            look =
                girlPointerStep("Guide02Gun", 2, 1.f, Vec2(298.f, -240.f), Rect(0.f, h - 230.f, 280.f, 150.f),
                                90.f, Vec2(340.f, h - 144.f), Vec2(-40.f, 0.f));
            // The girl fades in here but is not marked to fade out; the unlock step has it the
            // other way round.
            look.showNpc = true;
            break;
        case GT_UNLOCK:
            look = girlPointerStep("Guide03Unlock", 3, 1.f, Vec2(298.f, -250.f),
                                   Rect(724.f, 0.f, 300.f, 130.f), 0.f, Vec2(870.f, 200.f), down);
            look.hideNpc = true;
            break;
        case GT_UNLOCK_CONFIRM:
            look = pointerStep("Guide04UnlockConfirm", Rect(294.f, half - 130.f, 220.f, 68.f), -90.f,
                               Vec2(220.f, half - 100.f), right);
            break;
        case GT_UPGRADE:
            look = girlPointerStep("Guide05Upgrade", 5, 1.f, Vec2(298.f, -240.f),
                                   Rect(724.f, 0.f, 300.f, 120.f), 0.f, Vec2(870.f, 200.f), down);
            look.showNpc = true;
            look.hideNpc = true;
            break;
        case GT_UPGRADE_CONFIRM:
            look = pointerStep("Guide06UpgradeConfirm", Rect(294.f, half - 130.f, 220.f, 68.f), -90.f,
                               Vec2(220.f, half - 100.f), right);
            break;
        case GT_AMMO:
            // The arrow lands at (420, 308), centred over the opening and 70 above its top edge at
            // 238. The bob brings it down to 268.
            look = girlPointerStep("Guide07Ammo", 7, 0.8125f, Vec2(295.f, -215.f), AMMO_OPENING, 0.f,
                                   AMMO_OPENING.origin + Vec2(102.f, 180.f), down);
            look.showNpc = true;
            break;
        case GT_EQUIP:
            look = girlPointerStep("Guide08Equip", 8, 1.f, Vec2(298.f, -260.f), EQUIP_OPENING, 0.f,
                                   EQUIP_OPENING.origin + Vec2(146.f, 142.f), down);
            break;
        case GT_BACK:
            look = pointerStep("Guide09Back", Rect(40.f, 452.f, 85.f, 88.f), 0.f, Vec2(80.f, 545.f),
                               Vec2(0.f, 20.f));
            break;
        case GT_MISSION_NPC:
            look = figureStep("Guide10MissionNPC", GuideFigure::BOY, 10, 0.8125f, Vec2(30.f, -215.f));
            look.hand = "pistol";
            look.figurePlace = GuidePlace::RIGHT_BOTTOM;
            break;
        case GT_ACCEPT: {
            // A battle entry has a wider and lower opening, 165 by 90 instead of 120 by 113. At
            // the design height both start at y 57, and the arrow below them stands at 27, turned
            // by 180 degrees.
            const Rect opening = battleEntry ? Rect(s.ratio169 ? 613.f : 623.f, half - 250.f, 165.f, 90.f)
                                             : Rect(s.ratio169 ? 655.f : 668.f, half - 250.f, 120.f, 113.f);
            look = pointerStep("Guide11Accept", opening, 180.f,
                               Vec2(battleEntry ? 700.f : 725.f, half - 280.f), up);
            // Its text is loaded on the step but never shown.
            look.text = 11;
            look.textWidth = 300.f;
            look.textPlace = Vec2(40.f, -380.f);
            look.textShown = false;
            break;
        }
        case GT_PLAY:
            look =
                pointerStep("Guide12Play", START_OPENING, 0.f, START_OPENING.origin + Vec2(80.f, 190.f), up);
            break;
        case GT_BATTLE:
            look = figureStep("Guide13Battle", GuideFigure::GIRL, 13, 0.8125f, Vec2(295.f, -215.f));
            break;
        case GT_BATTLE_INTRO:
            // The opening and arrow come from battleSelect, and the girl with her prompt is added
            // on top. Since pointerAfterText stays false, the arrow does not wait for the text,
            // unlike in the steps made by girlPointerStep. Base and figure both fade in and out.
            look = battleSelect("Guide16Battle", s);
            look.figure = GuideFigure::GIRL;
            look.figureZ = 1;  // above the panels
            look.text = 14;
            look.textScale = 0.8125f;
            look.textPlace = Vec2(295.f, -215.f);
            look.prompt = true;
            look.showNpc = true;
            look.hideNpc = true;
            look.hideText = true;
            break;
        case GT_WEAPON:
            look = pointerStep("Guide01Weapon", Rect(175.f, 0.f, 150.f, 95.f), 0.f, Vec2(250.f, 110.f), up);
            break;
        case GT_MISSION: {
            const Rect opening = s.ratio43    ? Rect(115.f, 260.f, 160.f, 150.f)
                                 : s.ratio169 ? Rect(155.f, 200.f, 140.f, 140.f)
                                              : Rect(165.f, 200.f, 140.f, 140.f);
            const Vec2 at = s.ratio43    ? Vec2(80.f, 310.f)
                            : s.ratio169 ? Vec2(100.f, 250.f)
                                         : Vec2(130.f, 250.f);
            look = pointerStep("Guide10Mission", opening, -90.f, at, right);
            break;
        }
        case GT_BATTLE_SELECT:
            look = battleSelect("Guide14BattleSelect", s);
            break;
        case GT_NAME:
            look = pointerStep("Guide15Name", Rect(374.f, half - 10.f, 280.f, 80.f), -90.f,
                               Vec2(300.f, half + 26.f), right);
            break;
        case GT_VOICE:
            // figureStep turns the figure's fades on, so they are cleared again below. The prompt
            // and the fading text are kept.
            look = figureStep("GuideVoice", GuideFigure::VOICE_OVER, 19, 0.8125f, Vec2(40.f, -40.f));
            look.figurePlace = GuidePlace::BOTTOM;
            look.figureOffset = Vec2(s.ratio169 ? -35.f : 0.f, 0.f);
            look.showNpc = false;
            look.hideNpc = false;
            break;
        default:
            break;
    }
    return look;
}
