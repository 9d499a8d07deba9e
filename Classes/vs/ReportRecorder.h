#pragma once

#include "frame/SignalTerminal.h"
#include "vs/BasicReport.h"

namespace engine {
class Node;
}

// Terminal 6 of a VS battle: records the player's own battle into its report, one stamp per
// event, with the world node's position. For now it records nothing.
class ReportRecorder : public SignalTerminal {
public:
    explicit ReportRecorder(engine::Node* worldNode) : m_report(worldNode) {}

    void onSignal(TERMINAL, SIGNAL, engine::Ref*) override {}
    void update(float) override {}
    BasicReport& getReport() { return m_report; }

private:
    BasicReport m_report;
};
