#pragma once

#include "battle/overlay/BattleEndLayer.h"

// The result of a VS battle. For now the end stand-in: the outcome and the kills, a tap back to
// the menu; neither time nor rank is shown or credited yet.
class BattleResult : public BattleEndLayer {
public:
    static BattleResult* create(GameScene* scene);

    // The opponent's time, once the replay has ended.
    void showReportTime() {}
};
