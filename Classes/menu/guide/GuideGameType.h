#pragma once

// The in-battle tutorial steps, one per value; the battle scene never asks for 5 to 7.
enum GuideGameType {
    GGT_NONE = 0,
    GGT_AIM = 1,
    GGT_FIRE = 2,
    GGT_BULLET = 3,
    GGT_RELOAD = 4,
    GGT_PAUSE = 5,
    GGT_SENSITIVITY = 6,
    GGT_RESUME = 7,
    GGT_OVERHEAT = 8,
    GGT_GRENADE = 9,
    GGT_AID = 10,
    GGT_SWITCH = 11,
    GGT_SHOT_HEAD = 12,
    GGT_BOX = 13,
};
