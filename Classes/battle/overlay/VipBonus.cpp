/*
 * Picks the bonus by level; a higher level keeps the lower ones' shares.
 */
#include "battle/overlay/VipBonus.h"

VipBonus VipBonus::forLevel(int vipLevel) {
    if (vipLevel <= 0) return {0.0, 0.0, 1.0};
    if (vipLevel == 1) return {0.5, 0.0, 1.0};
    if (vipLevel == 2) return {0.5, 0.5, 1.0};
    return {0.5, 0.5, 1.2};
}
