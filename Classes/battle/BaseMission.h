#pragma once

#include "frame/SignalTerminal.h"

// One battle's mission, terminal 4 of the signal bus. Only its difficulty is here so far.
class BaseMission : public SignalTerminal {
public:
    BaseMission() = default;

    void onSignal(TERMINAL, SIGNAL, engine::Ref*) override {}

    // 0-1 easy, 2-3 normal, 4 boss.
    int getMissionDifficulty() const { return m_difficulty; }
    void setMissionDifficulty(int difficulty) { m_difficulty = difficulty; }

private:
    int m_difficulty = 0;
};
