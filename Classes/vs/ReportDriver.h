#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/SignalTerminal.h"

class ReplayLayer;

// Terminal 7 of a VS battle: the replayer of the opponent's downloaded report. For now it acts as
// when no report was downloaded: the battle's seeds are drawn, and nothing is replayed.
class ReportDriver : public SignalTerminal {
public:
    static constexpr int HP_START = 100;

    // Reads the report at once.
    explicit ReportDriver(ReplayLayer* layer);

    // The seeds of the battle: two draws of 1-1000, as for a missing or short report.
    void read();
    // The opponent's gun sheets for the loading list: none without a report.
    void preloadResourceList(std::vector<std::string>&) {}
    // The zombie driver's per-frame handler: nothing to replay.
    void update(float) override {}
    void onSignal(TERMINAL, SIGNAL, engine::Ref*) override {}
    // True once every event has been replayed, or when none was loaded.
    bool isReportOver() const { return true; }

    int32_t getHp() const { return m_hp; }
    int32_t getArmor() const { return m_armor; }
    int32_t getMaxArmor() const { return m_maxArmor; }
    uint8_t getGunId(int slot) const { return slot == 0 ? m_gunOne : slot == 1 ? m_gunTwo : 0; }

private:
    ReplayLayer* m_layer = nullptr;  // not owned
    int32_t m_hp = HP_START;
    int32_t m_armor = 0;
    int32_t m_maxArmor = 0;
    uint8_t m_gunOne = 0;
    uint8_t m_gunTwo = 0;
};
