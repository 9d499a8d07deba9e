#pragma once

#include <cstdint>
#include <vector>

#include "vs/SingleReport.h"

namespace engine {
class Node;
}

// The recording of the player's own VS battle: the report header and one stamp per event. For
// now only what the battle-server client reads of a finished recording; the signals that fill it
// come with the battle. Stamps are kept in the order they were made.
class BasicReport {
public:
    explicit BasicReport(engine::Node* sceneNode = nullptr) : m_sceneNode(sceneNode) {}

    // The header's battle time, in seconds.
    int getBattleTime() const { return m_header.battleTime; }
    // Milliseconds from the last action stamp to the last stamp of any kind.
    int32_t getNoActionTime() const { return static_cast<int32_t>(m_lastStampTime - m_lastActionTime); }
    // The mean frame rate seen while recording, in frames per second (0 before any frame).
    float getNoteRate() const { return m_meanFrameTime > 0.f ? 1.f / m_meanFrameTime : 0.f; }
    // The report's bytes: the 256-byte header (SingleReport::genBinary) and the stamps
    // big-endian after it. False, with `out` empty, when the header cannot be written.
    bool genBinary(std::vector<uint8_t>& out);

    SingleReport& getHeader() { return m_header; }
    const std::vector<uint64_t>& getStamps() const { return m_stamps; }

    // Filled by the recorder as the battle runs.
    void addStamp(uint64_t stamp, int64_t time, bool action);
    void setMeanFrameTime(float seconds) { m_meanFrameTime = seconds; }

private:
    [[maybe_unused]] engine::Node* m_sceneNode;  // not owned; its view offset goes into each stamp
    SingleReport m_header;
    std::vector<uint64_t> m_stamps;
    int64_t m_lastStampTime = 0;   // ms since the start
    int64_t m_lastActionTime = 0;  // ms since the start
    float m_meanFrameTime = 0.f;   // s
};
