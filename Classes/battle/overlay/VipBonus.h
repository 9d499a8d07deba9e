#pragma once

// What the player's VIP level adds to a battle's earnings: a share of the cash and one of the
// diamonds on top of them, and a factor on the experience.
struct VipBonus {
    double cashRate = 0.0;
    double diamondRate = 0.0;
    double expFactor = 1.0;

    // Level 0 (or below) adds nothing, 1 half the cash, 2 half the diamonds as well, 3 and above
    // also a fifth more experience.
    static VipBonus forLevel(int vipLevel);
};
