#pragma once

// The states of a zombie view. A view is in ZBS_NONE until its first appearance.
enum ZombieState {
    ZBS_STAND = 0,
    ZBS_MOVE = 1,
    ZBS_ATTACK = 2,
    ZBS_DEAD = 3,
    ZBS_NONE = 4,
    ZBS_COUNT = 4,  // the states with modules
};
