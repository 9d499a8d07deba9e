#pragma once

#include "battle/overlay/BattleEndLayer.h"

// The result of a single mission. For now the end stand-in: the outcome and the kills, a tap back
// to the menu; no reward is credited yet.
class MissionComplete : public BattleEndLayer {
public:
    static MissionComplete* create(GameScene* scene);
};
