#pragma once

#include "battle/overlay/BattleEndLayer.h"

// The result of a VS battle. For now the end stand-in: the outcome and the kills, a tap back to
// the menu; neither time nor rank is shown or credited yet. Once built it has the battle summary
// sent, with the outcome kept in `m_isWin`: without the opponent's time, a battle counts as won
// only when its mission was completed.
class BattleResult : public BattleEndLayer {
public:
    // The outcome of the last VS battle, read by the battle summary.
    static inline bool m_isWin = false;
    static bool getIsWin() { return m_isWin; }

    static BattleResult* create(GameScene* scene);

    // The opponent's time, once the replay has ended.
    void showReportTime() {}
};
