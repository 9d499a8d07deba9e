#pragma once

#include "battle/ZombieKinds.h"

// Where a zombie's picture stands in its view. Header only, without engine types: the resource
// tool stands every walker's feet on the view's ground line with the same numbers.

// The height of every zombie view's content; the view's position is the point at eye height.
constexpr float ZOMBIE_BASE_HEIGHT = 800.f;

// The y of the picture's anchor above the view's ground line at height 0, in view units (a
// walker's feet sit -FOOT_HEIGHT / scale picture pixels above its frame's bottom).
inline constexpr float ZOMBIE_FOOT_HEIGHT[ZR_COUNT] = {360.f,  120.f,  -30.f, -60.f, -30.f,  -50.f,
                                                       -80.f,  -60.f,  -80.f, -80.f, -40.f,  -40.f,
                                                       -205.f, -130.f, 380.f, 380.f, -280.f, 350.f};

// The share of the move picture's width that is the zombie's body (its content width).
inline constexpr float ZOMBIE_REAL_WIDTH[ZR_COUNT] = {0.5f,  0.5f,  0.56f, 0.83f, 0.26f, 0.64f,
                                                      0.61f, 0.73f, 0.96f, 0.96f, 0.9f,  0.97f,
                                                      0.2f,  0.81f, 0.5f,  0.5f,  0.6f,  0.5f};
