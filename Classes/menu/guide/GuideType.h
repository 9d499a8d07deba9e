#pragma once

// The menu tutorial's steps, in the order of their values (not the order they are shown in).
enum GuideType {
    GT_NPC = 0,
    GT_NPC2 = 1,
    GT_GUN = 2,
    GT_UNLOCK = 3,
    GT_UNLOCK_CONFIRM = 4,
    GT_UPGRADE = 5,
    GT_UPGRADE_CONFIRM = 6,
    GT_AMMO = 7,
    GT_EQUIP = 8,
    GT_BACK = 9,
    GT_MISSION_NPC = 10,
    GT_ACCEPT = 11,
    GT_PLAY = 12,
    GT_BATTLE = 13,
    GT_BATTLE_INTRO = 14,
    GT_WEAPON = 15,
    GT_MISSION = 16,
    GT_BATTLE_SELECT = 17,
    GT_NAME = 18,
    GT_VOICE = 19,
    GT_COUNT = 20,
};
