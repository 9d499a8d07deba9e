#pragma once

// The eight buffs, also the bit indexes of the battle's equipped-buff mask. Buffs 0-2 last (owning
// one unlocks it); buffs 3-7 are used up, one of each equipped when a battle starts.
enum Buffer {
    BUF_UNLIMITED_AMMO = 0,
    BUF_PIERCING = 1,
    BUF_INSTANT_RELOAD = 2,
    BUF_POWERUP = 3,
    BUF_FIRE_RATE = 4,
    BUF_CASH = 5,
    BUF_EXP = 6,
    BUF_FATAL = 7,
    BUF_COUNT = 8,
};
